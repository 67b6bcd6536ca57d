#include "IniFile.h"

#include "Fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniFile, readsSectionsAndKeysWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumbra_Log3.ini"));
    writeFile(path, "\xEF\xBB\xBF[Main]\r\nLogName=Wrong\r\n[editnewqso]\r\n; LogName=Comment\r\n logname = \"Field Day, 2024\" \r\n");
    const IniFile ini(path);
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("LogName")), QStringLiteral("Field Day, 2024"));
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("Missing"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("none.ini"))).value(QStringLiteral("A"), QStringLiteral("B")), QString());
}

TEST(IniFile, settingAValueKeepsEveryOtherLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumbra_Log3.ini"));
    writeFile(path, "; the host log's settings\n[EditNewQso]\nLogName=Main\nWidth=800\n\n[Other]\nLogName=Keep\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.setValue(QStringLiteral("EDITNEWQSO"), QStringLiteral("logname"), QStringLiteral("Second")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("EditNewQso"), QStringLiteral("StandardInterface"), QStringLiteral("True")));
    ASSERT_TRUE(ini.setValue(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("1")));
    const QByteArray text = fileContents(path);
    EXPECT_TRUE(text.startsWith("; the host log's settings\r\n")) << text.constData();
    EXPECT_EQ(text.count('\n'), text.count("\r\n")) << "Windows line ends only";
    EXPECT_EQ(text.count("[EditNewQso]"), 1) << "the section is not added twice";
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("LogName")), QStringLiteral("Second"));
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("Width")), QStringLiteral("800"));
    EXPECT_EQ(ini.value(QStringLiteral("EditNewQso"), QStringLiteral("StandardInterface")), QStringLiteral("True"));
    EXPECT_EQ(ini.value(QStringLiteral("Other"), QStringLiteral("LogName")), QStringLiteral("Keep"));
    EXPECT_EQ(ini.value(QStringLiteral("New"), QStringLiteral("Key")), QStringLiteral("1"));
}
