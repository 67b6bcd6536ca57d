#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray contents(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}
} // namespace

TEST(IniFile, readsSectionsAndKeysWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumbra_Log3.ini"));
    write(path, "\xEF\xBB\xBF[Main]\r\nLogName=Wrong\r\n[editnewqso]\r\n; LogName=Comment\r\n logname = \"Field Day, 2024\" \r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("LogName")), QStringLiteral("Field Day, 2024"));
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("Missing"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("none.ini"))).value(QStringLiteral("A"), QStringLiteral("B")), QString());
}

TEST(IniFile, settingAValueKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumbra_Log3.ini"));
    write(path, "; the host log's settings\n[EditNewQso]\nLogName=Main\nWidth=800\n\n[Other]\nLogName=Keep\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.setValue(QStringLiteral("EDITNEWQSO"), QStringLiteral("logname"), QStringLiteral("Second")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("EditNewQso"), QStringLiteral("StandardInterface"), QStringLiteral("True")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("1")));
    EXPECT_EQ(contents(path),
              QByteArray("; the host log's settings\r\n[EditNewQso]\r\nlogname=Second\r\nWidth=800\r\n"
                         "StandardInterface=True\r\n\r\n[Other]\r\nLogName=Keep\r\n\r\n[New]\r\nKey=1\r\n"));
}
