#include "CurrentUserRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

// The file holds {"<key path>": {"<value name>": "<text>", ...}, ...}. Two
// programs share it, so every change is made under a lock file, read afresh and
// written whole (temporary file, then rename): a crash never leaves half a file.

namespace {

QString findName(const QJsonObject &object, const QString &name)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

QString normalKey(QString key)
{
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    while (key.endsWith(QLatin1Char('\\')))
        key.chop(1);
    while (key.startsWith(QLatin1Char('\\')))
        key.remove(0, 1);
    return key;
}

QJsonObject load(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

bool store(const QString &path, const QJsonObject &root)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    return f.commit();
}

bool change(const QString &path, const std::function<void(QJsonObject &)> &edit)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return false;
    QJsonObject root = load(path);
    edit(root);
    return store(path, root);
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
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("registry-current-user.json"));
}

bool CurrentUserRegistry::createKey(const QString &key)
{
    const QString k = normalKey(key);
    if (keyExists(k))
        return true;
    return change(m_path, [&](QJsonObject &root) {
        if (findName(root, k).isEmpty())
            root.insert(k, QJsonObject());
    });
}

bool CurrentUserRegistry::keyExists(const QString &key)
{
    return !findName(load(m_path), normalKey(key)).isEmpty();
}

std::optional<QString> CurrentUserRegistry::readString(const QString &key, const QString &name)
{
    const QJsonObject root = load(m_path);
    const QString k = findName(root, normalKey(key));
    if (k.isEmpty())
        return std::nullopt;
    const QJsonObject values = root.value(k).toObject();
    const QString n = findName(values, name);
    if (n.isEmpty())
        return std::nullopt;
    return values.value(n).toString();
}

bool CurrentUserRegistry::writeString(const QString &key, const QString &name, const QString &value)
{
    const QString k0 = normalKey(key);
    return change(m_path, [&](QJsonObject &root) {
        QString k = findName(root, k0);
        if (k.isEmpty())
            k = k0;
        QJsonObject values = root.value(k).toObject();
        QString n = findName(values, name);
        if (n.isEmpty())
            n = name;
        values.insert(n, value);
        root.insert(k, values);
    });
}
