#include "AdoXmlRecordset.h"
#include "CountryResolver.h"
#include "Fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = CountryResolver::Outcome;

QDateTime at(int y, int m, int d, int h = 12, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

const QDateTime kNow = at(2024, 6, 15);

// tests/fixtures/country/db holds a small pair of country files, one row for
// each rule.
class CountryRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(m_resolver.Load(fixturePath(QStringLiteral("country")) + QDir::separator(), &error)) << qPrintable(error);
    }

    Outcome resolve(const QString &call, QString &dxcc, const QDateTime &now = kNow) const
    {
        return m_resolver.Resolve(call, now, dxcc);
    }

    CountryResolver m_resolver;
};

// Writes a pair of country files into a temporary install folder.
class InstallFolder
{
public:
    InstallFolder() { QDir(m_dir.path()).mkpath(QStringLiteral("db")); }

    QString path() const { return m_dir.path() + QDir::separator(); }

    void writeCountries(const QList<QStringList> &rows) // ARRLPrefix, PrefixList, Status
    {
        AdoXmlRecordset t;
        for (const char *name : {"ID", "ARRLPrefix", "PrefixList", "Status", "EndDate"})
            t.addColumn({QLatin1String(name)});
        int id = 0;
        for (const QStringList &r : rows)
            t.addRow({QString::number(++id), r.at(0), r.at(1), r.at(2)});
        ASSERT_TRUE(t.save(CountryResolver::CountryFilePath(path())));
    }

    void writeExceptions(const QList<QStringList> &rows) // Callsign, ARRLPrefix, StartDate, EndDate
    {
        AdoXmlRecordset t;
        for (const char *name : {"ID", "Callsign", "ARRLPrefix", "StartDate", "EndDate"})
            t.addColumn({QLatin1String(name)});
        int id = 0;
        for (const QStringList &r : rows)
            t.addRow(QStringList{QString::number(++id)} + r);
        ASSERT_TRUE(t.save(CountryResolver::ExceptionFilePath(path())));
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(CountryMatchText, followsTheCallsPortableForm)
{
    const struct
    {
        const char *call;
        const char *text;
    } cases[] = {
        {"KH6/W1AW", "KH6"},
        {"/W1AW", "W1AW"},
        {"3D2/W1AW", "3D2/W1AW"},
        {"A6/W1AW", "A6/W1AW"},
        {"VP2E/W1AW", "VP2E/W1AW"},
        {"OH2/DL1ABC/P", "OH2"},
        {"W1AW/4", "W4"},
        {"LU1ABC/2", "LU2"},
        {"2E0ABC/3", "2E3"},
        {"E73A/4", "E74"},
        {"W1AW/4/P", "W4/P"},
        {"W1AW/QRP", "W1AW"},
        {"W1AW/", "W1AW"},
        {"DL1ABC/P", "DL1ABC/P"},
        {"W1AW/MM", "W1AW/MM"},
        {"DL1ABC/OE", "DL1ABC/OE"},
        // Beyond the worked examples.
        {"W1AW", "W1AW"},
        {"//W1AW", "W1AW"},
        {"/", "/"},
        {"M/DL1ABC", "M/DL1ABC"},
        {"P5/W1AW", "P5/W1AW"},
        {"G/DL1ABC/P", "G"},
        {"DL1ABC/AM", "DL1ABC/AM"},
        {"DL1ABC/QRPP", "DL1ABC/QRPP"},
        {"M0ABC/2", "M2"},
        {"ABCD/4", "ABCD/4"}, // no digit before the slash: the call is kept whole
        {"W1AW/qrp", "W1AW/qrp"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CountryResolver::MatchText(QLatin1String(c.call)), QLatin1String(c.text)) << c.call;
}

TEST_F(CountryRules, exceptionsAndExpressionsByTheRules)
{
    const struct
    {
        const char *call;
        const char *entity; // nullptr: no entity
        const char *why;
    } cases[] = {
        {"K1EX", "EXC", "an undated exception beats the expressions"},
        {"K1ABC", "K", "no exception: the expressions decide"},
        {"W1ONE", "W", "an exception with only a start date never applies"},
        {"W1TWO", "W", "an exception with only an end date never applies"},
        {"W1FIRST", "ONE", "the first applying exception row wins"},
        {"W1NOID", "W", "a row with an empty first column does not count"},
        {"W1LATERID", "COUNTED", "a counted row after an uncounted one"},
        {"K1EX/P", nullptr, "exceptions are for the call as written"},
        {"YB1A", "EARLY", "two rows accept: the earlier one wins"},
        {"W1AW", "W", "a deleted row never gives an entity"},
        {"VX1A", nullptr, "a row with an end date never gives an entity"},
        {"X1A", nullptr, "Status must be exactly \"Active\""},
        {"ZA", "PARTIAL", "the first alternative's match is the whole text"},
        {"ZA1B", "ZA", "a first match on part of the text rejects, even if a later alternative fits all"},
        {"XQ1", nullptr, "a match that starts after the first character rejects"},
        {"k1abc", nullptr, "lower case is not matched by upper-case expressions"},
        {"K1abc", nullptr, "lower case is not matched by upper-case expressions"},
        {"KH6/W1AW", "KH6", "the match text, not the call, is matched"},
        {"W1AW/KH6", nullptr, "a kept slash is matched like any character"},
        {"W1AW/QRP", "W", "/QRP is dropped"},
    };
    for (const auto &c : cases) {
        QString dxcc = QStringLiteral("untouched");
        const Outcome outcome = resolve(QLatin1String(c.call), dxcc);
        if (c.entity) {
            EXPECT_EQ(outcome, Outcome::Found) << c.call << ": " << c.why;
            EXPECT_EQ(dxcc, QLatin1String(c.entity)) << c.call << ": " << c.why;
        } else {
            EXPECT_EQ(outcome, Outcome::NoEntity) << c.call << ": " << c.why;
            EXPECT_EQ(dxcc, QStringLiteral("untouched")) << c.call << ": " << c.why;
        }
    }
}

TEST_F(CountryRules, datedExceptionAppliesFromStartUntilTheFirstMomentOfItsEndDate)
{
    // W1END has a period 2024-03-01 to 2024-03-10 and an undated row after it;
    // K1DAY the same period written as bare dates, and nothing after it.
    const struct
    {
        QDateTime now;
        const char *w1end;
        const char *k1day;
    } cases[] = {
        {at(2024, 2, 29, 23, 59, 59), "ALWAYS", "K"},
        {at(2024, 3, 1, 0, 0, 0), "PERIOD", "DAYONLY"},
        {at(2024, 3, 5), "PERIOD", "DAYONLY"},
        {at(2024, 3, 10, 0, 0, 0), "PERIOD", "DAYONLY"},
        {at(2024, 3, 10, 0, 0, 1), "ALWAYS", "K"}, // during its end date it no longer applies
        {at(2024, 3, 10, 23, 59), "ALWAYS", "K"},
        {at(2024, 3, 11), "ALWAYS", "K"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.now.toString(Qt::ISODate)));
        QString dxcc;
        EXPECT_EQ(resolve(QStringLiteral("W1END"), dxcc, c.now), Outcome::Found);
        EXPECT_EQ(dxcc, QLatin1String(c.w1end));
        EXPECT_EQ(resolve(QStringLiteral("K1DAY"), dxcc, c.now), Outcome::Found);
        EXPECT_EQ(dxcc, QLatin1String(c.k1day));
    }
}

TEST_F(CountryRules, unreadableExceptionDateFailsTheLookup)
{
    QString dxcc;
    QString why;
    EXPECT_EQ(m_resolver.Resolve(QStringLiteral("K1BAD"), kNow, dxcc, &why), Outcome::Failed);
    EXPECT_TRUE(dxcc.isEmpty());
    EXPECT_TRUE(why.contains(QLatin1String("someday"))) << qPrintable(why);
    EXPECT_FALSE(m_resolver.FindCountry(QStringLiteral("K1BAD"), dxcc));
}

TEST_F(CountryRules, findCountryAnswersAtTheCurrentTime)
{
    QString dxcc;
    EXPECT_TRUE(m_resolver.FindCountry(QStringLiteral("K1EX"), dxcc));
    EXPECT_EQ(dxcc, QStringLiteral("EXC"));
    dxcc = QStringLiteral("kept");
    EXPECT_FALSE(m_resolver.FindCountry(QStringLiteral("VX1A"), dxcc));
    EXPECT_EQ(dxcc, QStringLiteral("kept"));
}

TEST(CountryResolverExpressions, emptyOrInvalidExpressionFailsWhenTheSearchReachesIt)
{
    for (const char *bad : {"", "K[", "K(?"}) {
        SCOPED_TRACE(bad);
        InstallFolder folder;
        folder.writeCountries({{QStringLiteral("W"), QStringLiteral("W[0-9A-Z]*"), QStringLiteral("Active")},
                               {QStringLiteral("BAD"), QLatin1String(bad), QStringLiteral("Deleted")},
                               {QStringLiteral("K"), QStringLiteral("K[0-9A-Z]*"), QStringLiteral("Active")}});
        folder.writeExceptions({});
        CountryResolver resolver;
        QString error;
        ASSERT_TRUE(resolver.Load(folder.path(), &error)) << qPrintable(error);

        QString dxcc;
        EXPECT_EQ(resolver.Resolve(QStringLiteral("W1AW"), kNow, dxcc), Outcome::Found) << "accepted before the bad row";
        EXPECT_EQ(dxcc, QStringLiteral("W"));
        dxcc.clear();
        QString why;
        EXPECT_EQ(resolver.Resolve(QStringLiteral("K1ABC"), kNow, dxcc, &why), Outcome::Failed)
            << "the bad row is reached, inactive or not";
        EXPECT_TRUE(dxcc.isEmpty());
        EXPECT_TRUE(why.contains(QLatin1String("row 2"))) << qPrintable(why);
    }
}

TEST(CountryResolverLoading, failuresAreReportedAndLeaveNoTables)
{
    CountryResolver resolver;
    QString dxcc;
    QString why;
    EXPECT_EQ(resolver.Resolve(QStringLiteral("K1ABC"), kNow, dxcc, &why), Outcome::Failed) << "not loaded yet";

    InstallFolder folder;
    QString error;
    EXPECT_FALSE(resolver.Load(folder.path(), &error)) << "no files";
    EXPECT_TRUE(error.contains(QLatin1String("CountryDataEx.xml"))) << qPrintable(error);

    folder.writeCountries({{QStringLiteral("K"), QStringLiteral("K[0-9A-Z]*"), QStringLiteral("Active")}});
    EXPECT_FALSE(resolver.Load(folder.path(), &error)) << "no exception file";
    EXPECT_TRUE(error.contains(QLatin1String("UniqueCalls.xml"))) << qPrintable(error);
    EXPECT_FALSE(resolver.isLoaded());

    folder.writeExceptions({});
    ASSERT_TRUE(resolver.Load(folder.path(), &error)) << qPrintable(error);
    EXPECT_TRUE(resolver.FindCountry(QStringLiteral("K1ABC"), dxcc));

    // A broken file later takes the loaded tables away.
    QFile broken(CountryResolver::ExceptionFilePath(folder.path()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("<xml><rs:data>");
    broken.close();
    EXPECT_FALSE(resolver.Load(folder.path(), &error));
    EXPECT_EQ(resolver.Resolve(QStringLiteral("K1ABC"), kNow, dxcc, &why), Outcome::Failed);
}

TEST(CountryResolverLoading, missingColumnIsALoadFailure)
{
    InstallFolder folder;
    AdoXmlRecordset t;
    t.addColumn({QStringLiteral("ID")});
    t.addColumn({QStringLiteral("ARRLPrefix")});
    t.addColumn({QStringLiteral("Status")});
    t.addColumn({QStringLiteral("EndDate")});
    ASSERT_TRUE(t.save(CountryResolver::CountryFilePath(folder.path())));
    folder.writeExceptions({});
    CountryResolver resolver;
    QString error;
    EXPECT_FALSE(resolver.Load(folder.path(), &error));
    EXPECT_TRUE(error.contains(QLatin1String("PrefixList"))) << qPrintable(error);
}

TEST(CountryResolverLoading, filesAreInTheDbFolderOfTheInstallPath)
{
    const QString sep = QDir::separator();
    EXPECT_EQ(CountryResolver::CountryFilePath(QStringLiteral("C:") + sep + QStringLiteral("Log") + sep),
              QStringLiteral("C:") + sep + QStringLiteral("Log") + sep + QStringLiteral("db") + sep
                  + QStringLiteral("CountryDataEx.xml"));
    EXPECT_EQ(CountryResolver::ExceptionFilePath(QString()), QStringLiteral("db") + sep + QStringLiteral("UniqueCalls.xml"));
}
