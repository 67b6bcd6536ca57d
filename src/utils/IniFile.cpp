#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Texts stay UTF-8 bytes both ways: no conversion library needed.
#define SI_NO_CONVERSION
// The template bodies are compiled here, the only file that uses the library.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

namespace {

// Reads the file into SimpleIni; a missing file is an empty one.
bool load(const QString &path, CSimpleIniA &ini)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return !f.exists();
    const QByteArray data = f.readAll();
    return ini.LoadData(data.constData(), std::size_t(data.size())) >= 0;
}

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
    CSimpleIniA ini(/*utf8*/ true);
    if (!load(m_path, ini))
        return fallback;
    const char *v = ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (!v)
        return fallback;
    return unquoted(QString::fromUtf8(v).trimmed());
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    CSimpleIniA ini(/*utf8*/ true);
    ini.SetSpaces(false);
    if (!load(m_path, ini))
        return false;
    if (ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData()) < 0)
        return false;
    std::string text;
    if (ini.Save(text, /*addSignature*/ false) < 0)
        return false;
    // The host log is a Windows program: its files keep Windows line ends.
    QByteArray out;
    out.reserve(qsizetype(text.size() + text.size() / 16));
    for (char c : text) {
        if (c == '\n' && (out.isEmpty() || out.back() != '\r'))
            out.append('\r');
        out.append(c);
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(out);
    return f.commit();
}
