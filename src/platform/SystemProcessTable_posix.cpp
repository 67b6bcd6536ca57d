#include "SystemProcessTable.h"


#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

// The executable's file name; empty when it cannot be read. *gone is set when the
// process has no executable at all: a process that has ended and waits to be
// reaped (a zombie) or a kernel thread. Another user's process reads as denied.
QString exeFileName(const char *pidDir, bool *gone)
{
    char link[64];
    std::snprintf(link, sizeof link, "%s/exe", pidDir);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    *gone = n < 0 && errno == ENOENT;
    if (n <= 0)
        return {};
    std::string_view path(target, std::size_t(n));
    // A replaced or removed executable is still listed, with this mark after it.
    constexpr std::string_view deleted = " (deleted)";
    if (path.ends_with(deleted))
        path.remove_suffix(deleted.size());
    const auto slash = path.rfind('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    return QString::fromLocal8Bit(path.data(), qsizetype(path.size()));
}

QString taskName(const char *pidDir)
{
    char file[64];
    std::snprintf(file, sizeof file, "%s/comm", pidDir);
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buffer[64];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0)
        return {};
    std::size_t len = std::size_t(n);
    while (len > 0 && (buffer[len - 1] == '\n' || buffer[len - 1] == '\0'))
        --len;
    return QString::fromLocal8Bit(buffer, qsizetype(len));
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
        char dir[48];
        std::snprintf(dir, sizeof dir, "/proc/%s", e->d_name);
        Entry entry;
        entry.pid = std::strtoll(e->d_name, nullptr, 10);
        bool gone = false;
        entry.exeName = exeFileName(dir, &gone);
        // An ended process is no running program, though its name is still listed
        // until its parent (or init) collects it.
        if (gone)
            continue;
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
