#pragma once

#include <QString>

#include <memory>
#include <optional>

// Responsibility: one Windows-style ini file held whole in memory: read once,
// values looked up and changed, written back whole (every line we do not touch kept).
// Parsing and writing are SimpleIni's; sections and keys ignore letter case.
class IniDocument
{
public:
    enum class LoadResult { Loaded, Missing, Unreadable };
    // Lenient takes whatever SimpleIni makes of a text. Whole asks that every line
    // survive being written back: no NUL byte, UTF-8 throughout, each line a
    // [section], a key=value, a comment or blank; anything else is Unreadable.
    enum class Check { Lenient, Whole };

    IniDocument();
    ~IniDocument();
    IniDocument(const IniDocument &) = delete;
    IniDocument &operator=(const IniDocument &) = delete;

    // Replaces the contents with the file's. A missing or unreadable file leaves
    // the document empty; the caller decides whether that matters. why (when
    // given) tells what made a file unreadable.
    LoadResult load(const QString &path, QString *why = nullptr, Check check = Check::Lenient);
    bool loadText(const QByteArray &text);

    // Why the text would not come back whole from load() and save(); empty when it would.
    static QString wholeTextProblem(const QByteArray &text);

    // The value after "=", blanks around it removed; nothing when the key is absent.
    std::optional<QString> value(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);

    // The whole text with Windows line ends, as save() writes it.
    QByteArray text() const;

    // Writes through a temporary file renamed over the old one, so the file is
    // either the old one or the new one, never half of either. The folder is
    // created when missing. On failure error (when given) tells why.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};
