// Programs started through the launcher port: real child processes, detached.

#include "SystemProgramLauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A script that writes where it ran and what it was given into its working
// folder, then renames the file into place so a reader never sees half of it.
QString writeReporter(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("reporter.sh"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n"
            "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > report.tmp\n"
            "mv report.tmp report.txt\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList waitForReport(const QString &folder)
{
    QFile f(QDir(folder).filePath(QStringLiteral("report.txt")));
    const QDeadlineTimer deadline(10000);
    while (!f.exists() && !deadline.hasExpired())
        QThread::msleep(20);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace

TEST(SystemProgramLauncher, argumentsArriveUnreadByAShellInTheWorkingFolder)
{
    QTemporaryDir programDir;
    QTemporaryDir workDir;
    const QString script = writeReporter(programDir);
    const QStringList arguments{QStringLiteral("-style=windows"), QStringLiteral("two words"),
                                QStringLiteral("$(touch pwned); rm -rf x"), QStringLiteral("\"quoted\"")};
    SystemProgramLauncher launcher;
    QString error;
    ASSERT_TRUE(launcher.startDetached(script, arguments, workDir.path(), &error)) << error.toStdString();

    const QStringList report = waitForReport(workDir.path());
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(QDir(report.first()).canonicalPath(), QDir(workDir.path()).canonicalPath());
    EXPECT_EQ(report.mid(1), arguments);
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("pwned"))));
}

TEST(SystemProgramLauncher, aFileThatCannotRunIsReportedWithTheSystemsText)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(plain);
    f.open(QIODevice::WriteOnly);
    f.write("not a program\n");
    f.close();

    const struct
    {
        const char *what;
        QString file;
    } cases[] = {{"not executable", plain}, {"missing", dir.filePath(QStringLiteral("gone.exe"))}};
    SystemProgramLauncher launcher;
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(launcher.startDetached(c.file, {}, dir.path(), &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
}
