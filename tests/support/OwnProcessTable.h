#pragma once

#include "SystemProcessTable.h"

#include <QFile>

#include <unistd.h>

// Responsibility: the machine's real process table as one test sees it: the test
// program and the processes it started, nothing else.
//
// A decoder, JTAlert or GridTracker that a developer keeps open (or any program
// of that name on a busy CI machine) must neither open the decoder gate, nor make
// a launcher refuse to start, nor be ended by a test. The list is still the
// system's own, read anew at each call; only processes that do not descend from
// this test program are left out. Ending one of those is refused.
class OwnProcessTable : public ProcessTable
{
public:
    QList<Entry> processes() const override
    {
        QList<Entry> own;
        for (const Entry &e : m_system.processes())
            if (isOwn(e.pid))
                own << e;
        return own;
    }

    std::optional<Entry> process(qint64 pid) const override
    {
        if (!isOwn(pid))
            return std::nullopt;
        return m_system.process(pid);
    }

    bool terminate(qint64 pid) override { return isOwn(pid) && m_system.terminate(pid); }

    // True for this test program and every process below it.
    static bool isOwn(qint64 pid)
    {
        const qint64 self = ::getpid();
        for (int depth = 0; pid > 1 && depth < 64; ++depth) {
            if (pid == self)
                return true;
            pid = parentOf(pid);
        }
        return false;
    }

private:
    // From "pid (name) state ppid ...": the name may hold blanks and parentheses,
    // so the fields after it are counted from its last ')'. 0 when unknown.
    static qint64 parentOf(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray line = stat.read(1024);
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0)
            return 0;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
    }

    SystemProcessTable m_system;
};
