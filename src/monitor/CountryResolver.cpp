#include "CountryResolver.h"

#include "AdoXmlRecordset.h"
#include "LeadingCharacters.h"

#include <QDir>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A part beginning with A, M or P does not stand for the entity: after the call
// it is an operating designator (/AM, /MM, /P); before it the call is kept whole
// as well.
bool isOperatingSuffix(QChar c)
{
    return c == QLatin1Char('A') || c == QLatin1Char('M') || c == QLatin1Char('P');
}

QDate readDate(const QString &text)
{
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (when.isValid())
        return when.date();
    return QDate::fromString(text, Qt::ISODate);
}

bool needColumns(const AdoXmlRecordset &table, const QString &path, std::initializer_list<const char *> names,
                 QString *error)
{
    for (const char *name : names) {
        if (table.columnIndex(QLatin1String(name)) < 0) {
            if (error)
                *error = QStringLiteral("%1: no column %2").arg(path, QLatin1String(name));
            return false;
        }
    }
    return true;
}

} // namespace

QString CountryResolver::CountryFilePath(const QString &installPath)
{
    return installPath + QLatin1String("db") + QDir::separator() + CountryFileName();
}

QString CountryResolver::ExceptionFilePath(const QString &installPath)
{
    return installPath + QLatin1String("db") + QDir::separator() + ExceptionFileName();
}

bool CountryResolver::Load(const QString &installPath, QString *error)
{
    return LoadFiles(CountryFilePath(installPath), ExceptionFilePath(installPath), error);
}

bool CountryResolver::LoadFiles(const QString &countryFile, const QString &exceptionFile, QString *error)
{
    QList<Entity> entities;
    QHash<QString, QList<Exception>> exceptions;
    const bool ok = readCountries(countryFile, entities, error) && readExceptions(exceptionFile, exceptions, error);
    m_entities = ok ? std::move(entities) : QList<Entity>();
    m_exceptions = ok ? std::move(exceptions) : QHash<QString, QList<Exception>>();
    m_loaded = ok;
    return ok;
}

bool CountryResolver::readCountries(const QString &path, QList<Entity> &entities, QString *error)
{
    AdoXmlRecordset table;
    if (!table.load(path, error) || !needColumns(table, path, {"PrefixList", "Status", "EndDate", "ARRLPrefix"}, error))
        return false;
    const int prefixList = table.columnIndex(QStringLiteral("PrefixList"));
    const int status = table.columnIndex(QStringLiteral("Status"));
    const int endDate = table.columnIndex(QStringLiteral("EndDate"));
    const int arrlPrefix = table.columnIndex(QStringLiteral("ARRLPrefix"));

    entities.reserve(table.rowCount());
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        Entity e;
        e.prefix = table.value(row, arrlPrefix);
        e.considered = table.value(row, status) == QLatin1String("Active") && table.value(row, endDate).isEmpty();
        const QString pattern = table.value(row, prefixList);
        if (pattern.isEmpty()) {
            e.unusable = QStringLiteral("empty PrefixList");
        } else {
            e.expression.setPattern(pattern);
            if (e.expression.isValid()) {
                e.expression.optimize();
                QString starts;
                e.startKnown = LeadingCharacters::of(pattern, starts);
                for (const QChar c : starts) {
                    if (c.unicode() < e.starts.size())
                        e.starts.set(c.unicode());
                    else
                        e.startKnown = false;
                }
            } else {
                e.unusable = QStringLiteral("PrefixList invalid at %1: %2")
                                 .arg(e.expression.patternErrorOffset())
                                 .arg(e.expression.errorString());
            }
        }
        entities.append(std::move(e));
    }
    return true;
}

bool CountryResolver::readExceptions(const QString &path, QHash<QString, QList<Exception>> &exceptions,
                                     QString *error)
{
    AdoXmlRecordset table;
    if (!table.load(path, error) || !needColumns(table, path, {"Callsign", "StartDate", "EndDate", "ARRLPrefix"}, error))
        return false;
    const int callsign = table.columnIndex(QStringLiteral("Callsign"));
    const int startDate = table.columnIndex(QStringLiteral("StartDate"));
    const int endDate = table.columnIndex(QStringLiteral("EndDate"));
    const int arrlPrefix = table.columnIndex(QStringLiteral("ARRLPrefix"));

    exceptions.reserve(table.rowCount());
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        // The host log leaves rows it does not count with an empty first column.
        if (table.value(row, 0).isEmpty())
            continue;
        exceptions[table.value(row, callsign)].append(
            Exception{table.value(row, arrlPrefix), table.value(row, startDate), table.value(row, endDate)});
    }
    return true;
}

bool CountryResolver::exceptionApplies(const Exception &row, const std::function<QDateTime()> &now, bool &applies,
                                       QString *failure)
{
    const bool hasStart = !row.startDate.isEmpty();
    const bool hasEnd = !row.endDate.isEmpty();
    if (hasStart != hasEnd) {
        applies = false;
        return true;
    }
    if (!hasStart) {
        applies = true;
        return true;
    }
    const QDate start = readDate(row.startDate);
    const QDate end = readDate(row.endDate);
    if (!start.isValid() || !end.isValid()) {
        if (failure)
            *failure = QStringLiteral("unreadable date \"%1\"").arg(start.isValid() ? row.endDate : row.startDate);
        return false;
    }
    // From the first moment of the start date up to the first moment of the end date.
    const QDateTime when = now();
    applies = QDateTime(start, QTime(0, 0)) <= when && when <= QDateTime(end, QTime(0, 0));
    return true;
}

bool CountryResolver::FindCountry(const QString &call, QString &dxcc) const
{
    return resolve(call, [] { return QDateTime::currentDateTime(); }, dxcc, nullptr) == Outcome::Found;
}

CountryResolver::Outcome CountryResolver::Resolve(const QString &call, const QDateTime &now, QString &dxcc,
                                                  QString *failure) const
{
    return resolve(call, [&now] { return now; }, dxcc, failure);
}

CountryResolver::Outcome CountryResolver::resolve(const QString &call, const std::function<QDateTime()> &now,
                                                  QString &dxcc, QString *failure) const
{
    if (!m_loaded) {
        if (failure)
            *failure = QStringLiteral("the country files are not loaded");
        return Outcome::Failed;
    }

    const auto exceptions = m_exceptions.constFind(call);
    if (exceptions != m_exceptions.cend()) {
        for (const Exception &row : *exceptions) {
            bool applies = false;
            if (!exceptionApplies(row, now, applies, failure))
                return Outcome::Failed;
            if (applies) {
                dxcc = row.prefix;
                return Outcome::Found;
            }
        }
    }

    const QString text = MatchText(call);
    for (qsizetype i = 0; i < m_entities.size(); ++i) {
        const Entity &e = m_entities.at(i);
        if (!e.unusable.isEmpty()) {
            if (failure)
                *failure = QStringLiteral("%1 row %2: %3").arg(CountryFileName()).arg(i + 1).arg(e.unusable);
            return Outcome::Failed;
        }
        if (!e.considered)
            continue;
        if (!e.mayMatchAtStartOf(text))
            continue;
        // The first match of an unanchored search, accepted only when it is the
        // whole text: a first match on part of it rejects the row even when a later
        // alternative would have taken all.
        const QRegularExpressionMatch m = e.expression.match(text);
        if (m.hasMatch() && m.capturedStart() == 0 && m.capturedEnd() == text.size()) {
            dxcc = e.prefix;
            return Outcome::Found;
        }
    }
    return Outcome::NoEntity;
}

QString CountryResolver::MatchText(const QString &call)
{
    const qsizetype slash = call.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return call;

    if (slash < 4) {
        // A prefix written before the call ("KH6/W1AW"), unless it is one of the
        // forms that name no entity by themselves.
        qsizetype begin = 0;
        while (begin < call.size() && call.at(begin) == QLatin1Char('/'))
            ++begin;
        qsizetype end = call.indexOf(QLatin1Char('/'), begin);
        if (end < 0)
            end = call.size();
        const QString segment = call.mid(begin, end - begin);
        if (segment.isEmpty() || isDigit(segment.front()) || isOperatingSuffix(segment.front()))
            return call;
        return segment;
    }

    const QString after = call.mid(slash + 1);
    if (after.isEmpty())
        return call.left(slash);
    if (isDigit(after.front())) {
        // A new call area: the call's prefix up to its digit, then the new digit.
        if (isDigit(call.at(1)) && isDigit(call.at(2)))
            return call.left(2) + after;
        qsizetype digit = 1;
        while (!isDigit(call.at(digit)))
            ++digit; // ends at the latest on the first character after the slash
        return call.left(digit) + after;
    }
    if (isOperatingSuffix(after.front()))
        return call;
    if (after == QLatin1String("QRP"))
        return call.left(slash);
    return call;
}
