#pragma once

#include <QString>

#include <functional>

// Responsibility: where Orvanta.ini lives: beside the executable, as the program
// has always kept it, or, where that folder cannot be written (an installed
// program), in the user's configuration folder under "Orvanta".
class SettingsLocation
{
public:
    using WritableCheck = std::function<bool(const QString &folder)>;

    // The rule itself, with the facts given.
    static QString choose(const QString &executableFolder, const QString &configFolder,
                          const WritableCheck &isWritable = folderIsWritable);

    // The rule for this program: applicationDirPath() and the generic
    // configuration location.
    static QString settingsFilePath();

    static bool folderIsWritable(const QString &folder);
};
