#include "NamedProcess.h"
#include "SystemProcessTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A program that has ended is not running, though the system lists it (a zombie)
// until its parent collects it.
TEST(SystemProcessTable, anEndedProcessNotYetCollectedIsNotListed)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    // Ended, not collected: the kernel still lists it, marked Z.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
    bool zombie = false;
    for (int i = 0; i < 200 && !zombie; ++i) {
        QThread::msleep(10);
        stat.open(QIODevice::ReadOnly);
        zombie = stat.readAll().contains(") Z ");
        stat.close();
    }
    ASSERT_TRUE(zombie);
    bool listed = false;
    for (const auto &p : SystemProcessTable().processes())
        listed |= p.pid == child;
    EXPECT_FALSE(listed);
    ::waitpid(child, nullptr, 0);
}
