// The committed country files of the stand-in host log against the cty.dat they
// were generated from: for every prefix and exact call of cty.dat, and forms built
// on them, FindCountry must give what cty.dat's own rule gives — the exact call
// when the call is one, else the longest prefix of the match text.

#include "CountryResolver.h"
#include "CtyDatReference.h"

#include <QDir>

#include <gtest/gtest.h>

#include <iostream>

#ifndef ORVANTA_COUNTRY_DATA_DIR
#error "ORVANTA_COUNTRY_DATA_DIR must name standin/data"
#endif

namespace {

class CommittedCountryFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_reference = new CtyDatReference;
        s_loadedReference = s_reference->load(QStringLiteral(ORVANTA_COUNTRY_DATA_DIR "/source/cty.dat"));
        s_resolver = new CountryResolver;
        s_loadedResolver = s_resolver->Load(QStringLiteral(ORVANTA_COUNTRY_DATA_DIR) + QDir::separator(), &s_error);
    }
    static void TearDownTestSuite()
    {
        delete s_reference;
        delete s_resolver;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_loadedReference) << "cannot read cty.dat";
        ASSERT_TRUE(s_loadedResolver) << qPrintable(s_error);
    }

    static QString expected(const QString &call)
    {
        const QString exact = s_reference->exactEntity(call);
        if (!exact.isEmpty())
            return exact;
        return s_reference->longestPrefixEntity(CountryResolver::MatchText(call));
    }

    static QString found(const QString &call)
    {
        QString dxcc;
        return s_resolver->FindCountry(call, dxcc) ? dxcc : QString();
    }

    static CtyDatReference *s_reference;
    static CountryResolver *s_resolver;
    static bool s_loadedReference;
    static bool s_loadedResolver;
    static QString s_error;
};

CtyDatReference *CommittedCountryFiles::s_reference = nullptr;
CountryResolver *CommittedCountryFiles::s_resolver = nullptr;
bool CommittedCountryFiles::s_loadedReference = false;
bool CommittedCountryFiles::s_loadedResolver = false;
QString CommittedCountryFiles::s_error;

} // namespace

TEST_F(CommittedCountryFiles, everyPrefixAndExactCallAndTheirFormsGiveCtyDatsEntity)
{
    // Forms whose match texts differ: the prefix alone and in plain calls, written
    // before another call, kept whole with a slash, and moved to another call area.
    // For exact calls: the call itself (the exception table) and its /QRP form,
    // whose match text is the same call but goes to the expressions.
    QStringList calls;
    for (const QString &p : s_reference->allPrefixes()) {
        calls << p << p + QLatin1String("1ABC") << p + QLatin1String("ABC") << p + QLatin1String("/W1AW")
              << p + QLatin1String("1ABC/P") << p + QLatin1String("1ABC/7");
    }
    for (const QString &x : s_reference->allExactCalls())
        calls << x << x + QLatin1String("/QRP");

    qsizetype withEntity = 0;
    QStringList wrong;
    for (const QString &call : calls) {
        const QString want = expected(call);
        const QString got = found(call);
        if (!want.isEmpty())
            ++withEntity;
        if (got != want)
            wrong << QStringLiteral("%1: %2 instead of %3").arg(call, got.isEmpty() ? QStringLiteral("none") : got,
                                                               want.isEmpty() ? QStringLiteral("none") : want);
    }
    std::cout << calls.size() << " calls checked, " << withEntity << " of them with an entity\n";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " wrong, first ones:\n"
                                 << qPrintable(wrong.mid(0, 30).join(QLatin1Char('\n')));
}

TEST_F(CommittedCountryFiles, wellKnownCalls)
{
    const struct
    {
        const char *call;
        const char *entity; // nullptr: none
    } cases[] = {
        {"TA1AB", "TA"},     // European Turkey is not an entity of its own
        {"IT9ABC", "I"},     // nor is Sicily
        {"IG9ABC", "I"},     // nor African Italy
        {"K1ABC", "K"},
        {"KH6ABC", "KH6"},
        {"VE3ABC", "VE"},
        {"UA9ABC", "UA9"},
        {"UA1ABC", "UA"},
        {"DL1ABC", "DL"},
        {"Y21ABC", "DL"},    // not the retired German Democratic Republic
        {"KZ5ABC", "K"},     // nor the retired Canal Zone
        {"KH6/W1AW", "KH6"},
        {"W1AW/KH6", "K"},
        {"W1AW/4", "K"},
        {"JA1ABC/KH0", "JA"},
        {"DL1ABC/P", "DL"},
        {"TO2FG", "FG"},     // a past special-event row does not apply today
        {"4U1UN", "4U1U"},   // rows with one date never apply
        {"4U1ITU", "4U1I"},
        {"3D2C", "3D2/c"},   // an entity known only by exact calls
        {"3D2ABC", "3D2"},
        {"k1abc", nullptr},
        {"Q1ABC", nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(found(QLatin1String(c.call)), c.entity ? QLatin1String(c.entity) : QLatin1String()) << c.call;
}
