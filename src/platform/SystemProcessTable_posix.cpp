#include "SystemProcessTable.h"

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool isPidName(const char *name)
{
    if (!*name)
        return false;
    for (const char *c = name; *c; ++c)
        if (*c < '0' || *c > '9')
            return false;
    return true;
}

QString exeFileName(const QByteArray &pidDir)
{
    char target[PATH_MAX];
    const QByteArray link = pidDir + "/exe";
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return {};
    QString path = QString::fromLocal8Bit(target, int(n));
    // A replaced or removed executable is still listed, with this mark after it.
    static const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(path).fileName();
}

QString taskName(const QByteArray &pidDir)
{
    QFile f(QString::fromLocal8Bit(pidDir + "/comm"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll()).trimmed();
}

} // namespace

// Linux: /proc lists every process as a numbered folder. The executable's file
// name comes from its "exe" link (readable for our own processes); the task name
// ("comm", cut to 15 characters by the kernel) is all that is readable for other
// users' processes, and it is what a program run by an interpreter or Wine shows.
QList<ProcessTable::Entry> SystemProcessTable::processes() const
{
    QList<Entry> result;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return result;
    while (dirent *e = ::readdir(proc)) {
        if (!isPidName(e->d_name))
            continue;
        const QByteArray dir = QByteArray("/proc/") + e->d_name;
        Entry entry;
        entry.pid = std::strtoll(e->d_name, nullptr, 10);
        entry.exeName = exeFileName(dir);
        entry.taskName = taskName(dir);
        if (!entry.exeName.isEmpty() || !entry.taskName.isEmpty())
            result << entry;
    }
    ::closedir(proc);
    return result;
}

// SIGTERM lets the program end in its own way, the nearest to a clean exit.
bool SystemProcessTable::terminate(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), SIGTERM) == 0;
}
