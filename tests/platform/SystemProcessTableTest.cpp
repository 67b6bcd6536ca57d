#include "NamedProcess.h"
#include "SystemProcessTable.h"

#include <QCoreApplication>
#include <QFileInfo>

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
