#include "CtyDat.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const QRegularExpression kHeader(QStringLiteral(
    R"(^([^:]+):\s*(\d+):\s*(\d+):\s*([A-Z]{2}):\s*(-?[0-9.]+):\s*(-?[0-9.]+):\s*(-?[0-9.]+):\s*(\*?[A-Z0-9/a-z]+):\s*$)"));
const QRegularExpression kOverrides(QStringLiteral(R"(\([^)]*\)|\[[^\]]*\]|<[^>]*>|\{[^}]*\}|~[^~]*~)"));
const QRegularExpression kItem(QStringLiteral(R"(^(=?)([A-Z0-9/]+)$)"));

} // namespace

bool CtyDat::load(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (!read(file.readAll(), error)) {
        *error = QStringLiteral("%1: %2").arg(path, *error);
        return false;
    }
    return true;
}

bool CtyDat::read(const QByteArray &text, QString *error)
{
    m_entities.clear();
    const QList<QByteArray> lines = text.split('\n');
    QString pending; // the list of the last entity, until its ';'
    bool open = false;
    int lineNumber = 0;

    for (const QByteArray &raw : lines) {
        ++lineNumber;
        const QString line = QString::fromLatin1(raw).remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;

        if (!line.front().isSpace()) {
            const QRegularExpressionMatch header = kHeader.match(line);
            if (!header.hasMatch()) {
                *error = QStringLiteral("line %1: not an entity header").arg(lineNumber);
                return false;
            }
            if (open) {
                *error = QStringLiteral("line %1: the previous entity's list has no ';'").arg(lineNumber);
                return false;
            }
            Entity e;
            e.name = header.captured(1).trimmed();
            e.cqZone = header.captured(2).toInt();
            e.ituZone = header.captured(3).toInt();
            e.continent = header.captured(4);
            e.primaryPrefix = header.captured(8);
            m_entities.append(e);
            open = true;
            pending.clear();
            continue;
        }

        if (!open) {
            *error = QStringLiteral("line %1: prefixes outside an entity").arg(lineNumber);
            return false;
        }
        pending += line.trimmed();
        if (!pending.endsWith(QLatin1Char(';')))
            continue;

        pending.chop(1);
        Entity &e = m_entities.last();
        for (const QString &item : pending.split(QLatin1Char(','))) {
            const QString bare = QString(item).remove(kOverrides).trimmed();
            const QRegularExpressionMatch m = kItem.match(bare);
            if (!m.hasMatch()) {
                *error = QStringLiteral("line %1: \"%2\" is not a prefix or exact call").arg(lineNumber).arg(item);
                return false;
            }
            if (m.capturedLength(1) > 0)
                e.exactCalls.append(m.captured(2));
            else
                e.prefixes.append(m.captured(2));
        }
        open = false;
    }
    if (open) {
        *error = QStringLiteral("the last entity's list has no ';'");
        return false;
    }
    if (m_entities.isEmpty()) {
        *error = QStringLiteral("no entities");
        return false;
    }
    return true;
}
