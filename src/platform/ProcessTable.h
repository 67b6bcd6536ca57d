#pragma once

#include <QList>
#include <QString>

#include <optional>

// Responsibility: the port to the operating system's list of running processes.
// Lists each process with the file names it is known by, and ends one.
class ProcessTable
{
public:
    struct Entry
    {
        qint64 pid = 0;
        // The executable's file name without folders; empty when the system does not tell.
        QString exeName;
        // The name the system's task list shows, where it has one of its own (Linux keeps
        // at most 15 characters of it); empty otherwise.
        QString taskName;
    };

    // The longest task name the system keeps; longer names are cut to it.
    static constexpr int TaskNameLimit = 15;

    virtual ~ProcessTable() = default;

    // Running processes in the order the system lists them, read anew on each call.
    // A process that has ended is not listed, even while its parent has not yet
    // collected its exit status.
    virtual QList<Entry> processes() const = 0;

    // The one running process with this identifier, read anew; nothing when none
    // runs. The same entry processes() would list, for much less work where the
    // system can tell about one process alone.
    virtual std::optional<Entry> process(qint64 pid) const
    {
        for (const Entry &e : processes())
            if (e.pid == pid)
                return e;
        return std::nullopt;
    }

    // Ends the process; true when the system accepted the request.
    virtual bool terminate(qint64 pid) = 0;
};
