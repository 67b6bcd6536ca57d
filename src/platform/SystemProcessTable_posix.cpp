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

QString exeFileName(const char *pidDir)
{
    char link[64];
    std::snprintf(link, sizeof link, "%s/exe", pidDir);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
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

// The task name and whether the process still runs, from its "stat" line:
// "pid (name) state ...". The name may hold blanks and parentheses, so it ends
// at the last ')'. An ended process whose exit status is not collected yet
// (state Z) and one being torn down (X) no longer run.
bool readStat(const char *pidDir, QString &taskName)
{
    char file[64];
    std::snprintf(file, sizeof file, "%s/stat", pidDir);
    const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    if (n <= 0)
        return false;
    const std::string_view line(buffer, std::size_t(n));
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open
        || close + 2 >= line.size())
        return false;
    const char state = line[close + 2];
    if (state == 'Z' || state == 'X')
        return false;
    taskName = QString::fromLocal8Bit(line.data() + open + 1, qsizetype(close - open - 1));
    return true;
}

bool readEntry(const char *pidDir, qint64 pid, ProcessTable::Entry &entry)
{
    entry.pid = pid;
    if (!readStat(pidDir, entry.taskName))
        return false;
    entry.exeName = exeFileName(pidDir);
    return !entry.exeName.isEmpty() || !entry.taskName.isEmpty();
}

} // namespace

// Linux: /proc lists every process as a numbered folder. The executable's file
// name comes from its "exe" link (readable for our own processes); the task name
// (cut to 15 characters by the kernel) is all that is readable for other users'
// processes, and it is what a program run by an interpreter or Wine shows.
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
        if (readEntry(dir, std::strtoll(e->d_name, nullptr, 10), entry))
            result << entry;
    }
    ::closedir(proc);
    return result;
}

// One process alone: its own folder, without reading the others.
std::optional<ProcessTable::Entry> SystemProcessTable::process(qint64 pid) const
{
    if (pid <= 0)
        return std::nullopt;
    char dir[48];
    std::snprintf(dir, sizeof dir, "/proc/%lld", static_cast<long long>(pid));
    Entry entry;
    if (!readEntry(dir, pid, entry))
        return std::nullopt;
    return entry;
}

// SIGTERM lets the program end in its own way, the nearest to a clean exit.
bool SystemProcessTable::terminate(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), SIGTERM) == 0;
}
