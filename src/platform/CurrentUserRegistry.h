#pragma once

#include "Registry.h"

#include <QString>

// Responsibility: the current user's registry on this system. Where there is no
// Windows registry it is one JSON file that every program of the user shares,
// $XDG_CONFIG_HOME/registry-current-user.json; the build picks the implementation.
class CurrentUserRegistry : public Registry
{
public:
    CurrentUserRegistry();
    // A registry file elsewhere (tests, the sample data generator).
    explicit CurrentUserRegistry(QString filePath);

    static QString defaultFilePath();
    QString filePath() const { return m_path; }

    bool createKey(const QString &key) override;
    bool keyExists(const QString &key) override;
    std::optional<QString> readString(const QString &key, const QString &name) override;
    bool writeString(const QString &key, const QString &name, const QString &value) override;

private:
    QString m_path;
};
