#pragma once

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

// Responsibility: the entity cty.dat itself gives a callsign text, for checking the
// generated country files: its exact call if listed, else its longest listed prefix.
//
// Written apart from the generator on purpose (plain character scanning, no
// expressions), over the DXCC entities only: entities whose primary prefix begins
// with '*' are dropped with all their prefixes and calls. Only texts made of A–Z,
// 0–9 and '/' have an entity.
class CtyDatReference
{
public:
    bool load(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QString text = QString::fromLatin1(file.readAll());
        // Every entity ends with ';', which appears nowhere else.
        for (const QString &record : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = record.trimmed();
            if (trimmed.isEmpty())
                continue;
            const qsizetype endOfHeader = trimmed.indexOf(QLatin1Char('\n'));
            if (endOfHeader < 0)
                return false;
            const QStringList header = trimmed.left(endOfHeader).split(QLatin1Char(':'));
            if (header.size() < 8)
                return false;
            const QString entity = header.at(7).trimmed();
            const bool dxcc = !entity.startsWith(QLatin1Char('*'));
            for (const QString &raw : trimmed.mid(endOfHeader + 1).split(QLatin1Char(','))) {
                const QString item = bare(raw);
                if (item.startsWith(QLatin1Char('='))) {
                    m_allExactCalls.append(item.mid(1));
                    if (dxcc && !m_exact.contains(item.mid(1)))
                        m_exact.insert(item.mid(1), entity);
                } else {
                    m_allPrefixes.append(item);
                    if (dxcc && !m_prefix.contains(item))
                        m_prefix.insert(item, entity);
                }
            }
        }
        return !m_prefix.isEmpty();
    }

    // Every prefix and exact call of the file, non-DXCC entities' included.
    const QStringList &allPrefixes() const { return m_allPrefixes; }
    const QStringList &allExactCalls() const { return m_allExactCalls; }

    QString exactEntity(const QString &call) const { return m_exact.value(call); }

    QString longestPrefixEntity(const QString &text) const
    {
        for (const QChar c : text) {
            const bool callsignCharacter = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                                           || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/');
            if (!callsignCharacter)
                return QString();
        }
        for (qsizetype length = text.size(); length > 0; --length) {
            const auto it = m_prefix.constFind(text.left(length));
            if (it != m_prefix.cend())
                return *it;
        }
        return QString();
    }

private:
    // The item without blanks and without its overrides: (), [], <>, {}, ~~.
    static QString bare(const QString &raw)
    {
        QString out;
        QChar closing;
        for (const QChar c : raw) {
            if (!closing.isNull()) {
                if (c == closing)
                    closing = QChar();
                continue;
            }
            switch (c.unicode()) {
            case '(': closing = QLatin1Char(')'); break;
            case '[': closing = QLatin1Char(']'); break;
            case '<': closing = QLatin1Char('>'); break;
            case '{': closing = QLatin1Char('}'); break;
            case '~': closing = QLatin1Char('~'); break;
            default:
                if (!c.isSpace())
                    out += c;
            }
        }
        return out;
    }

    QHash<QString, QString> m_prefix; // prefix → primary prefix of its DXCC entity
    QHash<QString, QString> m_exact;  // exact call → the same
    QStringList m_allPrefixes;
    QStringList m_allExactCalls;
};
