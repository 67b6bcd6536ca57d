#include "CurrentUserRegistry.h"

#include "CoreRegistry.h"
#include "Win32RegistryCore.h"

// Windows: HKEY_CURRENT_USER itself, or the key named by the path below it.

namespace {

RegistryCore &core()
{
    static Win32RegistryCore c;
    return c;
}

} // namespace

CurrentUserRegistry::CurrentUserRegistry()
    : m_path(defaultFilePath())
{
}

CurrentUserRegistry::CurrentUserRegistry(QString filePath)
    : m_path(std::move(filePath))
{
}

QString CurrentUserRegistry::defaultFilePath()
{
    return {};
}

bool CurrentUserRegistry::createKey(const QString &key)
{
    return CoreRegistry(core(), m_path).createKey(key);
}

bool CurrentUserRegistry::keyExists(const QString &key)
{
    return CoreRegistry(core(), m_path).keyExists(key);
}

std::optional<QString> CurrentUserRegistry::readString(const QString &key, const QString &name)
{
    return CoreRegistry(core(), m_path).readString(key, name);
}

bool CurrentUserRegistry::writeString(const QString &key, const QString &name, const QString &value)
{
    return CoreRegistry(core(), m_path).writeString(key, name, value);
}
