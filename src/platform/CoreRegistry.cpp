#include "CoreRegistry.h"

#include "RegistryCore.h"

namespace {

QString trimmedKey(QString key)
{
    // The registry refuses a path that starts with a backslash; one at the end
    // names the same key.
    while (key.startsWith(QLatin1Char('\\')))
        key.remove(0, 1);
    while (key.endsWith(QLatin1Char('\\')))
        key.chop(1);
    return key;
}

} // namespace

CoreRegistry::CoreRegistry(RegistryCore &core, QString root)
    : m_core(core)
    , m_root(trimmedKey(std::move(root)))
{
}

std::wstring CoreRegistry::path(const QString &key) const
{
    const QString k = trimmedKey(key);
    if (m_root.isEmpty())
        return k.toStdWString();
    return (k.isEmpty() ? m_root : m_root + QLatin1Char('\\') + k).toStdWString();
}

bool CoreRegistry::createKey(const QString &key)
{
    return m_core.createKey(path(key));
}

bool CoreRegistry::keyExists(const QString &key)
{
    return m_core.keyExists(path(key));
}

std::optional<QString> CoreRegistry::readString(const QString &key, const QString &name)
{
    const auto value = m_core.readString(path(key), name.toStdWString());
    if (!value)
        return std::nullopt;
    return QString::fromStdWString(*value);
}

bool CoreRegistry::writeString(const QString &key, const QString &name, const QString &value)
{
    return m_core.writeString(path(key), name.toStdWString(), value.toStdWString());
}
