#pragma once

#include <QList>
#include <QString>

class ProcessTable;

// Responsibility: finding and ending running programs by executable file name,
// over the process-table port. The list is read anew at every call.
class ProcessLookup
{
public:
    // A program name prepared for comparing with many processes. Names are
    // compared with and without a ".exe" ending, since the same program runs as
    // "wsjtx.exe" on Windows and "wsjtx" elsewhere; a task name that the system
    // cut short matches the start of a longer name.
    class Name
    {
    public:
        explicit Name(const QString &exename);
        bool matches(const QString &exeName, const QString &taskName, Qt::CaseSensitivity cs) const;

    private:
        bool same(const QString &processName, Qt::CaseSensitivity cs) const;
        QString m_full;
        QString m_bare;     // without ".exe"
        QList<QString> m_cut; // the forms longer than a task name may be, cut to that length
    };

    explicit ProcessLookup(ProcessTable &table);

    // Identifier of the first running process whose file name equals exename,
    // letter case included; 0 when none.
    qint64 GetProcessByEXE(const QString &exename) const;

    // True when a process of any of these programs runs (one reading of the list).
    bool anyRunning(const QList<Name> &names) const;

    // Ends every process whose file name equals name (or name with its folders
    // removed), ignoring letter case. Returns the outcome of the last attempt.
    bool KillProcessByEXE(const QString &name);

    static bool matches(const QString &exeName, const QString &taskName, const QString &exename,
                        Qt::CaseSensitivity cs)
    {
        return Name(exename).matches(exeName, taskName, cs);
    }

private:
    ProcessTable &m_table;
};
