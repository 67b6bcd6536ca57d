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
