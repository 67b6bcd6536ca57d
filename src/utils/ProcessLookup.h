#pragma once

#include <QString>

class ProcessTable;

// Responsibility: finding and ending running programs by executable file name,
// over the process-table port. The list is read anew at every call.
class ProcessLookup
{
public:
    explicit ProcessLookup(ProcessTable &table);

    // Identifier of the first running process whose file name equals exename,
    // letter case included; 0 when none.
    qint64 GetProcessByEXE(const QString &exename) const;

    // Ends every process whose file name equals name (or name with its folders
    // removed), ignoring letter case. Returns the outcome of the last attempt.
    bool KillProcessByEXE(const QString &name);

    // True when the process known by these names is the program exename. Names
    // are compared with and without a ".exe" ending, since the same program runs
    // as "wsjtx.exe" on Windows and "wsjtx" elsewhere; a task name that the
    // system cut short matches the start of a longer name.
    static bool matches(const QString &exeName, const QString &taskName,
                        const QString &exename, Qt::CaseSensitivity cs);

private:
    ProcessTable &m_table;
};
