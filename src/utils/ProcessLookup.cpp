#include "ProcessLookup.h"

#include "ProcessTable.h"

namespace {

QString withoutExeEnding(const QString &name)
{
    static const QString exe = QStringLiteral(".exe");
    if (name.size() > exe.size() && name.endsWith(exe, Qt::CaseInsensitive))
        return name.left(name.size() - exe.size());
    return name;
}

bool sameName(const QString &processName, const QString &wanted, Qt::CaseSensitivity cs)
{
    if (processName.isEmpty())
        return false;
    return processName.compare(wanted, cs) == 0
        || processName.compare(withoutExeEnding(wanted), cs) == 0;
}

bool sameTaskName(const QString &taskName, const QString &wanted, Qt::CaseSensitivity cs)
{
    if (sameName(taskName, wanted, cs))
        return true;
    if (taskName.size() != ProcessTable::TaskNameLimit)
        return false;
    for (const QString &w : {wanted, withoutExeEnding(wanted)})
        if (w.size() > ProcessTable::TaskNameLimit
            && taskName.compare(w.left(ProcessTable::TaskNameLimit), cs) == 0)
            return true;
    return false;
}

} // namespace

ProcessLookup::ProcessLookup(ProcessTable &table)
    : m_table(table)
{
}

bool ProcessLookup::matches(const QString &exeName, const QString &taskName,
                            const QString &exename, Qt::CaseSensitivity cs)
{
    return sameName(exeName, exename, cs) || sameTaskName(taskName, exename, cs);
}

qint64 ProcessLookup::GetProcessByEXE(const QString &exename) const
{
    const auto list = m_table.processes();
    for (const ProcessTable::Entry &p : list)
        if (matches(p.exeName, p.taskName, exename, Qt::CaseSensitive))
            return p.pid;
    return 0;
}

bool ProcessLookup::KillProcessByEXE(const QString &name)
{
    // Callers may give a path; process names carry no folders.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = name.mid(cut + 1);
    bool result = false;
    const auto list = m_table.processes();
    for (const ProcessTable::Entry &p : list)
        if (matches(p.exeName, p.taskName, name, Qt::CaseInsensitive)
            || matches(p.exeName, p.taskName, fileName, Qt::CaseInsensitive))
            result = m_table.terminate(p.pid);
    return result;
}
