#pragma once

#include "Registry.h"

#include <QString>

// Responsibility: the current user's registry on this system. On Windows it is
// HKEY_CURRENT_USER; where there is no Windows registry it is one JSON file that
// every program of the user shares, $XDG_CONFIG_HOME/registry-current-user.json.
// The build picks the implementation.
class CurrentUserRegistry : public Registry
{
public:
    CurrentUserRegistry();
    // A registry kept elsewhere (tests, the sample data generator): another file,
    // or on Windows a key below HKEY_CURRENT_USER that every key is taken under.
    explicit CurrentUserRegistry(QString filePath);

    // Where the user's registry is kept: the file; on Windows empty (the registry itself).
    static QString defaultFilePath();
    QString filePath() const { return m_path; }

    bool createKey(const QString &key) override;
    bool keyExists(const QString &key) override;
    std::optional<QString> readString(const QString &key, const QString &name) override;
    bool writeString(const QString &key, const QString &name, const QString &value) override;

private:
    QString m_path;
};
