// Where the simulator finds its settings when it is started under a decoder's name
// without arguments, and how its command line wins over them.

#include "Fixtures.h"
#include "SimOptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SimOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(folder.path()).mkpath(QStringLiteral("demo"));
        QDir(folder.path()).mkpath(QStringLiteral("program"));
        link = folder.filePath(QStringLiteral("demo/wsjtx"));
        program = folder.filePath(QStringLiteral("program"));
        QFile::link(program + QStringLiteral("/decodersim"), link);
    }

    QTemporaryDir folder;
    QString link;
    QString program;
};

} // namespace

TEST_F(SimOptionsTest, iniBesideTheStartNameWithPathsFromItsFolder)
{
    writeFile(folder.filePath(QStringLiteral("demo/decodersim.ini")),
              "script=my.sim\nhost=127.0.0.2\nport=2238\nspeed=4\npidfile=sim.pid\nlog=sim.log\n");
    // One beside the program too: the start name's folder comes first.
    writeFile(program + QStringLiteral("/decodersim.ini"), "port=3000\n");
    QString error;
    const std::optional<SimOptions> o = SimOptions::read({link}, program, &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->iniFile, folder.filePath(QStringLiteral("demo/decodersim.ini")));
    EXPECT_EQ(o->script, folder.filePath(QStringLiteral("demo/my.sim")));
    EXPECT_EQ(o->host, QStringLiteral("127.0.0.2"));
    EXPECT_EQ(o->port, 2238);
    EXPECT_EQ(o->speed, 4.0);
    EXPECT_EQ(o->pidFile, folder.filePath(QStringLiteral("demo/sim.pid")));
    EXPECT_EQ(o->log, folder.filePath(QStringLiteral("demo/sim.log")));
}

TEST_F(SimOptionsTest, startNameFoundOnThePath)
{
    writeFile(folder.filePath(QStringLiteral("demo/decodersim.ini")), "port=2239\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.filePath(QStringLiteral("demo")).toLocal8Bit());
    QFile::copy(QStringLiteral("/bin/true"), folder.filePath(QStringLiteral("demo/wsjtx-copy")));
    QString error;
    const std::optional<SimOptions> o = SimOptions::read({QStringLiteral("wsjtx-copy")}, program, &error);
    qputenv("PATH", path);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->port, 2239);
}

TEST_F(SimOptionsTest, commandLineWinsOverTheIni)
{
    writeFile(folder.filePath(QStringLiteral("demo/decodersim.ini")), "script=my.sim\nport=2238\nspeed=4\n");
    QString error;
    const std::optional<SimOptions> o = SimOptions::read(
        {link, QStringLiteral("--port"), QStringLiteral("2250"), QStringLiteral("--speed=10"), QStringLiteral("--script"),
         QStringLiteral("/tmp/other.sim"), QStringLiteral("--log"), QStringLiteral("-")},
        program, &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->port, 2250);
    EXPECT_EQ(o->speed, 10.0);
    EXPECT_EQ(o->script, QStringLiteral("/tmp/other.sim"));
    EXPECT_EQ(o->log, QStringLiteral("-"));
}

TEST_F(SimOptionsTest, withoutAnyIniTheDefaults)
{
    QString error;
    const std::optional<SimOptions> o = SimOptions::read({link}, program, &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_TRUE(o->iniFile.isEmpty());
    EXPECT_EQ(o->script, program + QStringLiteral("/scripts/five-minutes.sim"));
    EXPECT_EQ(o->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(o->port, 2237);
    EXPECT_EQ(o->speed, 1.0);
}

TEST_F(SimOptionsTest, badValuesAreNamed)
{
    const struct
    {
        const char *ini;
        QStringList arguments;
        const char *error;
    } cases[] = {
        {"port=abc\n", {}, "decodersim.ini: port 'abc' is not a number from 1 to 65535"},
        {"speed=0\n", {}, "decodersim.ini: speed '0' is not a number from 0.1 to 1000"},
        {"host=localhost\n", {}, "decodersim.ini: host 'localhost' is not an IP address"},
        {"", {QStringLiteral("--port"), QStringLiteral("70000")}, "port '70000' is not a number from 1 to 65535"},
        {"", {QStringLiteral("--colour")}, "Unknown option 'colour'."},
        {"", {QStringLiteral("extra")}, "unexpected argument 'extra'"},
    };
    for (const auto &c : cases) {
        writeFile(folder.filePath(QStringLiteral("demo/decodersim.ini")), c.ini);
        QString error;
        EXPECT_FALSE(SimOptions::read(QStringList{link} + c.arguments, program, &error)) << c.error;
        EXPECT_TRUE(error.endsWith(QLatin1String(c.error))) << error.toStdString();
    }
}
