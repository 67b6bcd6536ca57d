#pragma once

#include "Registry.h"

class RegistryCore;

// Responsibility: the registry port over a plain registry core (on Windows the
// advapi32 one): Qt texts to and from UTF-16, key paths written the registry's
// way, and an optional root key that every path is taken below (tests).
class CoreRegistry : public Registry
{
public:
    explicit CoreRegistry(RegistryCore &core, QString root = QString());

    bool createKey(const QString &key) override;
    bool keyExists(const QString &key) override;
    std::optional<QString> readString(const QString &key, const QString &name) override;
    bool writeString(const QString &key, const QString &name, const QString &value) override;

    // "\Software\Lumbra_Log3\" → "Software\Lumbra_Log3", below the root if any.
    std::wstring path(const QString &key) const;

private:
    RegistryCore &m_core;
    QString m_root;
};
