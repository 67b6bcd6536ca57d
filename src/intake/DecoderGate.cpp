#include "DecoderGate.h"

#include "ProcessTable.h"

DecoderGate::DecoderGate(ProcessTable &processes)
    : m_processes(processes)
{
    for (const QString &name : DecoderProcesses())
        m_names << ProcessLookup::Name(name);
}

const QStringList &DecoderGate::DecoderProcesses()
{
    static const QStringList names = {
        QStringLiteral("jtdx.exe"),
        QStringLiteral("wsjtx.exe"),
        QStringLiteral("MSHV_WIN32.exe"),
        QStringLiteral("MSHV_WIN64.exe"),
    };
    return names;
}

bool DecoderGate::decoderRunning()
{
    if (m_lastPid != 0) {
        // The same process, still running, still under that name (not a new one
        // that was given a freed identifier).
        const std::optional<ProcessTable::Entry> last = m_processes.process(m_lastPid);
        if (last && m_names.at(m_lastName).matches(last->exeName, last->taskName, Qt::CaseSensitive))
            return true;
        m_lastPid = 0;
    }
    // One reading of the list serves all four names.
    const QList<ProcessTable::Entry> list = m_processes.processes();
    for (qsizetype n = 0; n < m_names.size(); ++n) {
        for (const ProcessTable::Entry &p : list) {
            if (m_names.at(n).matches(p.exeName, p.taskName, Qt::CaseSensitive)) {
                m_lastPid = p.pid;
                m_lastName = n;
                return true;
            }
        }
    }
    return false;
}
