#include "DecoderGate.h"

#include "ProcessTable.h"

#include <chrono>

DecoderGate::DecoderGate(ProcessTable &processes, Clock clock)
    : m_processes(processes)
    , m_clock(std::move(clock))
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

qint64 DecoderGate::SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool DecoderGate::decoderRunning(const QHostAddress &sender, quint16 port)
{
    if (m_lastPid != 0) {
        // The same process, still running, still under that name (not a new one
        // that was given a freed identifier).
        const std::optional<ProcessTable::Entry> last = m_processes.process(m_lastPid);
        if (last && m_names.at(m_lastName).matches(last->exeName, last->taskName, Qt::CaseSensitive))
            return true;
        m_lastPid = 0;
    }

    const QPair<QHostAddress, quint16> from(sender, port);
    const qint64 now = m_clock();
    if (m_quietSenders.contains(from) && now - m_lastReading < RecheckMs)
        return false;

    if (readList()) {
        m_quietSenders.clear();
        return true;
    }
    m_lastReading = now;
    if (m_quietSenders.size() >= MaxQuietSenders)
        m_quietSenders.clear();
    m_quietSenders.insert(from);
    return false;
}

bool DecoderGate::readList()
{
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
