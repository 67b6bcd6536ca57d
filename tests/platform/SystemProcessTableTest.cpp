#include "Eventually.h"
#include "NamedProcess.h"
#include "SystemProcessTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SystemProcessTable, listsThisProcessAndAChildByFileName)
{
    SystemProcessTable table;
    NamedProcess child(QStringLiteral("orvtest-child"));
    const auto list = table.processes();

    bool self = false, found = false;
    for (const auto &p : list) {
        if (p.pid == QCoreApplication::applicationPid())
            self = p.exeName == QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (p.pid == child.pid())
            found = p.exeName == QLatin1String("orvtest-child") && p.taskName == QLatin1String("orvtest-child");
    }
    EXPECT_TRUE(self);
    EXPECT_TRUE(found);
}

TEST(SystemProcessTable, terminateEndsTheProcess)
{
    SystemProcessTable table;
    NamedProcess child(QStringLiteral("orvtest-victim"));
    EXPECT_TRUE(table.terminate(child.pid()));
    EXPECT_TRUE(child.waitForEnd(5000));
    EXPECT_FALSE(table.terminate(0));
}

// One process read alone gives what the whole list gives for it; once it has
// ended it is gone, also while its parent has not collected it (a zombie).
TEST(SystemProcessTable, oneProcessAloneAndNoneOnceEnded)
{
    SystemProcessTable table;
    QTemporaryDir dir;
    const QString named = dir.filePath(QStringLiteral("orvtest-zombie"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), named));
    // The shell starts the named program and then becomes a sleep that never
    // collects its child: once the child is killed it stays a zombie.
    QProcess parent;
    parent.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" 600 & echo $!; exec sleep 600"), named});
    ASSERT_TRUE(parent.waitForStarted());
    ASSERT_TRUE(parent.waitForReadyRead(5000));
    const qint64 pid = parent.readLine().trimmed().toLongLong();
    ASSERT_GT(pid, 0);

    std::optional<ProcessTable::Entry> alone;
    ASSERT_TRUE(eventually([&] {
        alone = table.process(pid);
        // The forked shell becomes the program: its file and its name change
        // one after the other.
        return alone && alone->exeName == QLatin1String("orvtest-zombie")
            && alone->taskName == QLatin1String("orvtest-zombie");
    }));
    bool listed = false;
    for (const auto &p : table.processes())
        listed = listed || (p.pid == pid && p.exeName == alone->exeName && p.taskName == alone->taskName);
    EXPECT_TRUE(listed);

    // Only once the shell has become that sleep is nobody left to collect the
    // child; a shell still running could collect it when it ends.
    ASSERT_TRUE(eventually([&] {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(parent.processId()));
        return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep";
    }));
    ASSERT_TRUE(table.terminate(pid));
    EXPECT_TRUE(eventually([&] { return !table.process(pid); }));
    for (const auto &p : table.processes())
        EXPECT_NE(p.pid, pid) << "an ended process is not listed";
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    ASSERT_TRUE(stat.open(QIODevice::ReadOnly)) << "still there, uncollected";
    EXPECT_TRUE(stat.readAll().contains(") Z ")) << "a zombie";

    parent.kill();
    parent.waitForFinished();
    EXPECT_FALSE(table.process(0));
}
