#include "IniDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Texts stay UTF-8 bytes both ways: no conversion library needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>

struct IniDocument::Data
{
    CSimpleIniA ini{/*utf8*/ true};
};

IniDocument::IniDocument()
    : m_data(std::make_unique<Data>())
{
    m_data->ini.SetSpaces(false);
}

IniDocument::~IniDocument() = default;

IniDocument::LoadResult IniDocument::load(const QString &path, QString *why, Check check)
{
    m_data->ini.Reset();
    const auto unreadable = [why](const QString &reason) {
        if (why)
            *why = reason;
        return LoadResult::Unreadable;
    };
    QFile f(path);
    if (!f.exists())
        return LoadResult::Missing;
    if (QFileInfo(path).isDir())
        return unreadable(QStringLiteral("it is a folder"));
    if (!f.open(QIODevice::ReadOnly))
        return unreadable(f.errorString());
    const QByteArray text = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return unreadable(f.errorString());
    if (check == Check::Whole) {
        if (const QString problem = wholeTextProblem(text); !problem.isEmpty())
            return unreadable(problem);
    }
    return loadText(text) ? LoadResult::Loaded : unreadable(QStringLiteral("it is no ini text"));
}

QString IniDocument::wholeTextProblem(const QByteArray &text)
{
    if (text.contains('\0'))
        return QStringLiteral("it holds a NUL byte");
    if (!text.isValidUtf8())
        return QStringLiteral("it is not UTF-8 text");
    int number = 0;
    for (QByteArray line : text.split('\n')) {
        ++number;
        if (number == 1 && line.startsWith("\xEF\xBB\xBF")) // a byte order mark
            line.remove(0, 3);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') ? line.endsWith(']') : line.indexOf('=') > 0)
            continue;
        return QStringLiteral("line %1 is neither a [section] nor a key=value line").arg(number);
    }
    return {};
}

bool IniDocument::loadText(const QByteArray &text)
{
    m_data->ini.Reset();
    const bool ok = m_data->ini.LoadData(text.constData(), std::size_t(text.size())) >= 0;
    if (!ok)
        m_data->ini.Reset();
    return ok;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const
{
    const char *v = m_data->ini.GetValue(section.toUtf8().constData(), key.toUtf8().constData(), nullptr);
    if (!v)
        return std::nullopt;
    return QString::fromUtf8(v).trimmed();
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value)
{
    m_data->ini.SetValue(section.toUtf8().constData(), key.toUtf8().constData(), value.toUtf8().constData());
}

QByteArray IniDocument::text() const
{
    std::string text;
    m_data->ini.Save(text, /*addSignature*/ false);
    // The program comes from Windows and its file keeps Windows line ends.
    QByteArray out;
    out.reserve(qsizetype(text.size() + text.size() / 16));
    for (char c : text) {
        if (c == '\n' && (out.isEmpty() || out.back() != '\r'))
            out.append('\r');
        out.append(c);
    }
    return out;
}

bool IniDocument::save(const QString &path, QString *error) const
{
    const QByteArray out = text();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // QSaveFile writes through a buffer: a write the disk refuses (full, a size
    // limit) shows only when the buffer is flushed, and commit() would still put
    // the short file in place of the old one. So the whole text must be in the
    // new file before it replaces the old.
    if (f.write(out) != out.size() || !f.flush() || f.error() != QFileDevice::NoError || f.size() != out.size()) {
        if (error)
            *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
