/*
 * Picks the path of the settings file: beside the executable if that folder can be written,
 * otherwise in an "Orvanta" subfolder of the configuration folder.
 */
#include "SettingsLocation.h"

#include "OrvantaSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SettingsLocation::choose(const QString &executableFolder, const QString &configFolder,
                                 const WritableCheck &isWritable)
{
    // The check is passed in, so the rule can be tested without touching real folders.
    if (isWritable(executableFolder))
        return QDir(executableFolder).filePath(OrvantaSettings::FileName);
    return QDir(QDir(configFolder).filePath(QStringLiteral("Orvanta"))).filePath(OrvantaSettings::FileName);
}

QString SettingsLocation::settingsFilePath()
{
    return choose(QCoreApplication::applicationDirPath(),
                  QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

bool SettingsLocation::folderIsWritable(const QString &folder)
{
    const QFileInfo info(folder);
    // A path that does not exist, or a file that is not a folder, fails the check.
    return info.isDir() && info.isWritable();
}
