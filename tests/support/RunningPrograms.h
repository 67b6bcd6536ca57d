#pragma once

#include "Fixtures.h"

#include <QDir>

// Whether a process of that task name runs (an ended one waiting to be collected
// does not): the decoder check would take one named wsjtx for WSJT-X, and Orvanta
// then starts no other.
inline bool programNamedRuns(const QByteArray &taskName)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        entry.toLongLong(&number);
        if (!number || fileContents(QStringLiteral("/proc/%1/comm").arg(entry)).trimmed() != taskName)
            continue;
        const QByteArray stat = fileContents(QStringLiteral("/proc/%1/stat").arg(entry));
        const qsizetype paren = stat.lastIndexOf(')');
        if (paren >= 0 && stat.mid(paren + 2, 1) != "Z")
            return true;
    }
    return false;
}
