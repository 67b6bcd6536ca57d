#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <bitset>
#include <functional>

// Responsibility: turns a callsign into the prefix of its DXCC entity with the host
// log's country files: the per-callsign exceptions first, then the entities' expressions.
//
// Both files are read once, from the host log's install folder: db/UniqueCalls.xml
// (Callsign, compared with the call exactly, letter case included; StartDate,
// EndDate, ARRLPrefix; a row whose first column is empty does not count) and db/CountryDataEx.xml (PrefixList, Status, EndDate, ARRLPrefix).
// Dates are read as ISO text ("2015-07-01T00:00:00", as ADO writes a dateTime
// column; a bare date is taken too), and each stands for 00:00 at the start of its
// day. Expressions are compiled once, at load, together with the characters a
// match of each can begin with where that is plain (LeadingCharacters), so that
// rows that cannot match the text are passed over without a search.
//
// A lookup has three outcomes: an entity; no entity (neither table gives one); or
// failed (tables not loaded, an empty or invalid expression reached in the search,
// a date that cannot be read). The host log's stand-in stamps saved QSOs with it
// too, so nothing here touches a window.
class CountryResolver
{
public:
    enum class Outcome { Found, NoEntity, Failed };

    static QString CountryFileName() { return QStringLiteral("CountryDataEx.xml"); }
    static QString ExceptionFileName() { return QStringLiteral("UniqueCalls.xml"); }
    // installPath ends with a separator (or is empty for the current folder); the
    // files are in its "db" folder.
    static QString CountryFilePath(const QString &installPath);
    static QString ExceptionFilePath(const QString &installPath);

    // Loads both files whole or keeps none; on failure every later lookup fails and
    // error (when given) names the file and the fault.
    bool Load(const QString &installPath, QString *error = nullptr);
    bool LoadFiles(const QString &countryFile, const QString &exceptionFile, QString *error = nullptr);
    bool isLoaded() const { return m_loaded; }

    // The entity prefix of call at the current local time. True when found; dxcc is
    // left as it was otherwise (no entity, or a failed lookup).
    bool FindCountry(const QString &call, QString &dxcc) const;
    // The same at a given local time, telling a failed lookup from no entity;
    // failure (when given) says why a lookup failed.
    Outcome Resolve(const QString &call, const QDateTime &now, QString &dxcc, QString *failure = nullptr) const;

    // The text the entities' expressions are matched against: the part of a
    // portable call that tells its entity ("KH6/W1AW" → "KH6", "W1AW/4" → "W4").
    static QString MatchText(const QString &call);

private:
    struct Entity
    {
        QString prefix;                 // ARRLPrefix
        QRegularExpression expression;  // compiled PrefixList
        QString unusable;               // why the expression cannot be searched; empty if it can
        bool considered = false;        // Status "Active" and no EndDate
        bool startKnown = false;        // a match can only begin with a character in starts
        std::bitset<128> starts;        // by character code; none beyond ASCII

        // False when no match can begin at the text's first character, so that the
        // row cannot accept it.
        bool mayMatchAtStartOf(const QString &text) const
        {
            if (!startKnown)
                return true;
            return !text.isEmpty() && text.front().unicode() < starts.size() && starts.test(text.front().unicode());
        }
    };
    struct Exception
    {
        QString prefix;
        QString startDate;
        QString endDate;
    };

    static bool readCountries(const QString &path, QList<Entity> &entities, QString *error);
    static bool readExceptions(const QString &path, QHash<QString, QList<Exception>> &exceptions, QString *error);
    // False when a date of the row cannot be read; applies tells the answer otherwise.
    static bool exceptionApplies(const Exception &row, const std::function<QDateTime()> &now, bool &applies,
                                 QString *failure);
    // The clock is read only when a dated exception needs it.
    Outcome resolve(const QString &call, const std::function<QDateTime()> &now, QString &dxcc, QString *failure) const;

    QList<Entity> m_entities;                      // file order
    QHash<QString, QList<Exception>> m_exceptions; // by Callsign, each in file order
    bool m_loaded = false;
};
