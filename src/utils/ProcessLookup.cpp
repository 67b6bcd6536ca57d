#include "ProcessLookup.h"

#include "ProcessTable.h"

ProcessLookup::Name::Name(const QString &exename)
    : m_full(exename)
    , m_bare(exename)
{
    static const QString exe = QStringLiteral(".exe");
    if (m_full.size() > exe.size() && m_full.endsWith(exe, Qt::CaseInsensitive))
        m_bare.chop(exe.size());
    for (const QString &form : {m_full, m_bare})
        if (form.size() > ProcessTable::TaskNameLimit)
            m_cut << form.left(ProcessTable::TaskNameLimit);
}

bool ProcessLookup::Name::same(const QString &processName, Qt::CaseSensitivity cs) const
{
    return !processName.isEmpty()
        && (processName.compare(m_full, cs) == 0 || processName.compare(m_bare, cs) == 0);
}

bool ProcessLookup::Name::matches(const QString &exeName, const QString &taskName, Qt::CaseSensitivity cs) const
{
    if (same(exeName, cs) || same(taskName, cs))
        return true;
    if (taskName.size() != ProcessTable::TaskNameLimit)
        return false;
    for (const QString &cut : m_cut)
        if (taskName.compare(cut, cs) == 0)
            return true;
    return false;
}

ProcessLookup::ProcessLookup(ProcessTable &table)
    : m_table(table)
{
}

qint64 ProcessLookup::GetProcessByEXE(const QString &exename) const
{
    const Name name(exename);
    const auto list = m_table.processes();
    for (const ProcessTable::Entry &p : list)
        if (name.matches(p.exeName, p.taskName, Qt::CaseSensitive))
            return p.pid;
    return 0;
}

bool ProcessLookup::anyRunning(const QList<Name> &names) const
{
    const auto list = m_table.processes();
    for (const Name &name : names)
        for (const ProcessTable::Entry &p : list)
            if (name.matches(p.exeName, p.taskName, Qt::CaseSensitive))
                return true;
    return false;
}

bool ProcessLookup::KillProcessByEXE(const QString &name)
{
    // Callers may give a path; process names carry no folders.
    const qsizetype cut = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const Name full(name);
    const Name fileName(name.mid(cut + 1));
    bool result = false;
    const auto list = m_table.processes();
    for (const ProcessTable::Entry &p : list)
        if (full.matches(p.exeName, p.taskName, Qt::CaseInsensitive)
            || fileName.matches(p.exeName, p.taskName, Qt::CaseInsensitive))
            result = m_table.terminate(p.pid);
    return result;
}
