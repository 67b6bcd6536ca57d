/*
 * Checks where the settings file goes. SettingsLocation::choose puts Orvanta.ini in the
 * executable's folder when the given check finds that folder writable, and otherwise in an Orvanta
 * subfolder of the user configuration folder. Without a check, choose falls back on
 * folderIsWritable.
 */
#include "SettingsLocation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SettingsLocation, besideTheExecutableWhenItsFolderIsWritable)
{
    const auto writable = [](const QString &) { return true; };
    EXPECT_EQ(SettingsLocation::choose(QStringLiteral("/opt/orvanta"), QStringLiteral("/home/op/.config"), writable),
              QStringLiteral("/opt/orvanta/Orvanta.ini"));
}

TEST(SettingsLocation, userConfigurationFolderWhenTheExecutableFolderIsReadOnly)
{
    QString asked;
    // Records which folder choose asks about, showing that the executable's folder is the one
    // tested.
    const auto readOnly = [&asked](const QString &folder) {
        asked = folder;
        return false;
    };
    EXPECT_EQ(SettingsLocation::choose(QStringLiteral("/usr/bin"), QStringLiteral("/home/op/.config"), readOnly),
              QStringLiteral("/home/op/.config/Orvanta/Orvanta.ini"));
    EXPECT_EQ(asked, QStringLiteral("/usr/bin"));
}

TEST(SettingsLocation, aFolderThatDoesNotExistIsNotWritable)
{
    QTemporaryDir dir;
    EXPECT_TRUE(SettingsLocation::folderIsWritable(dir.path()));
    // A path under the temporary folder that was never created counts as not writable, so choose
    // falls back to the configuration folder.
    const QString missing = dir.filePath(QStringLiteral("gone/bin"));
    EXPECT_FALSE(SettingsLocation::folderIsWritable(missing));
    EXPECT_EQ(SettingsLocation::choose(missing, dir.path()), dir.filePath(QStringLiteral("Orvanta/Orvanta.ini")));
}
