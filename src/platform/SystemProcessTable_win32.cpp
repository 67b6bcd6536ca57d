#include "SystemProcessTable.h"

#include "CoreProcessTable.h"
#include "Win32ProcessCore.h"

// Windows: the Toolhelp process list; a process is ended with exit code 0.

namespace {

ProcessCore &core()
{
    static Win32ProcessCore c;
    return c;
}

} // namespace

QList<ProcessTable::Entry> SystemProcessTable::processes() const
{
    return CoreProcessTable(core()).processes();
}

bool SystemProcessTable::terminate(qint64 pid)
{
    return CoreProcessTable(core()).terminate(pid);
}

// One process alone: looked for in the Toolhelp list, which Windows takes whole.
std::optional<ProcessTable::Entry> SystemProcessTable::process(qint64 pid) const
{
    return ProcessTable::process(pid);
}
