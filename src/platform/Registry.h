#pragma once

#include <QString>

#include <optional>

// Responsibility: the port to the current user's registry: keys named by their
// backslash path ("Software\Lumbra_Log3"), text values by name. Key paths and
// value names compare without regard to letter case, as the registry does.
class Registry
{
public:
    virtual ~Registry() = default;

    // Opens the key, creating it when missing; false when that cannot be done.
    virtual bool createKey(const QString &key) = 0;
    virtual bool keyExists(const QString &key) = 0;
    // The value's text; nothing when the key or the value is missing.
    virtual std::optional<QString> readString(const QString &key, const QString &name) = 0;
    // Writes the value, creating the key when missing; false when it cannot be stored.
    virtual bool writeString(const QString &key, const QString &name, const QString &value) = 0;
};
