#include "IniFile.h"

#include "IniDocument.h"

namespace {

QString unquoted(const QString &v)
{
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    IniDocument ini;
    if (ini.load(m_path) != IniDocument::LoadResult::Loaded)
        return fallback;
    const auto v = ini.value(section, key);
    return v ? unquoted(*v) : fallback;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    IniDocument ini;
    if (ini.load(m_path) == IniDocument::LoadResult::Unreadable)
        return false;
    ini.setValue(section, key, value);
    return ini.save(m_path);
}
