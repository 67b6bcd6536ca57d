#pragma once

#include <QList>
#include <QString>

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
    virtual QList<Entry> processes() const = 0;

    // Ends the process; true when the system accepted the request.
    virtual bool terminate(qint64 pid) = 0;
};
