#include "CoreProcessTable.h"

#include "ProcessCore.h"

#include <limits>

CoreProcessTable::CoreProcessTable(ProcessCore &core)
    : m_core(core)
{
}

QList<ProcessTable::Entry> CoreProcessTable::processes() const
{
    QList<Entry> result;
    const auto list = m_core.processes();
    result.reserve(qsizetype(list.size()));
    // Windows lists the executable's file name and has no task name of its own.
    for (const ProcessCore::Process &p : list)
        result.append({qint64(p.pid), QString::fromStdWString(p.exeName), QString()});
    return result;
}

bool CoreProcessTable::terminate(qint64 pid)
{
    if (pid <= 0 || pid > qint64(std::numeric_limits<std::uint32_t>::max()))
        return false;
    return m_core.terminate(std::uint32_t(pid), 0);
}
