// Session scripts: the shipped ones read, statements become steps, and a mistake
// names its line.

#include "SimScriptReader.h"

#include <QDir>

#include <gtest/gtest.h>

using Kind = SimScript::Step::Kind;

TEST(SimScriptReader, shippedScriptsRead)
{
    const QDir scripts(QStringLiteral(ORVANTA_DECODERSIM_SCRIPTS));
    const QStringList names = scripts.entryList({QStringLiteral("*.sim")});
    EXPECT_TRUE(names.contains(QStringLiteral("short.sim")));
    EXPECT_TRUE(names.contains(QStringLiteral("five-minutes.sim")));
    EXPECT_TRUE(names.contains(QStringLiteral("ft4-contest.sim")));
    for (const QString &name : names) {
        QString error;
        const std::optional<SimScript> script = SimScriptReader::readFile(scripts.filePath(name), &error);
        ASSERT_TRUE(script) << name.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(script->deCall.isEmpty()) << name.toStdString();
        ASSERT_FALSE(script->steps.isEmpty()) << name.toStdString();
        EXPECT_EQ(script->steps.last().kind, Kind::Close) << name.toStdString();
    }
}

TEST(SimScriptReader, statementsBecomeSteps)
{
    QString error;
    const std::optional<SimScript> s = SimScriptReader::read(QStringLiteral(
        "decoder JTDX 2.2.159   # a comment\n"
        "station dl1orv JO62ab\n"
        "power 100\n"
        "partner K1ABC report -08 exchange \"559 MA\" name \"Ann Lee\"\n"
        "\n"
        "dial 14.080 ft4\n"
        "special rtty-ru\n"
        "exchange 579 0013\n"
        "period\n"
        "  decode -12 0.2 1234 CQ RU  K1ABC FN42\n"
        "  pass 6.8\n"
        "  decode 3 -0.1 650 K1ABC W9XYZ 559 WI\n"
        "answer k1abc\n"
        "quiet 4\n"
        "wait 2.5\n"
        "clear\n"
        "close\n"),
                                                             &error);
    ASSERT_TRUE(s) << error.toStdString();
    EXPECT_EQ(s->id, QStringLiteral("JTDX"));
    EXPECT_EQ(s->version, QStringLiteral("2.2.159"));
    EXPECT_EQ(s->deCall, QStringLiteral("DL1ORV"));
    EXPECT_EQ(s->deGrid, QStringLiteral("JO62ab"));
    EXPECT_EQ(s->power, QStringLiteral("100"));
    ASSERT_TRUE(s->partners.contains(QStringLiteral("K1ABC")));
    EXPECT_EQ(s->partners[QStringLiteral("K1ABC")].exchange, QStringLiteral("559 MA"));
    EXPECT_EQ(s->partners[QStringLiteral("K1ABC")].name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(s->partners[QStringLiteral("K1ABC")].report, QStringLiteral("-08"));

    ASSERT_EQ(s->steps.size(), 9);
    EXPECT_EQ(s->steps[0].kind, Kind::Dial);
    EXPECT_EQ(s->steps[0].frequency, 14080000u);
    EXPECT_EQ(s->steps[0].mode, QStringLiteral("FT4"));
    EXPECT_EQ(s->steps[1].kind, Kind::Special);
    EXPECT_EQ(s->steps[1].special, 4);
    EXPECT_EQ(s->steps[2].text, QStringLiteral("579 0013"));
    const SimScript::Step &period = s->steps[3];
    ASSERT_EQ(period.kind, Kind::Period);
    ASSERT_EQ(period.decodes.size(), 2);
    EXPECT_EQ(period.decodes[0].arrivalMs, -1);
    EXPECT_EQ(period.decodes[0].snr, -12);
    EXPECT_EQ(period.decodes[0].deltaFrequency, 1234u);
    // Words of a message are joined by one blank, as a decoder prints them.
    EXPECT_EQ(period.decodes[0].message, QStringLiteral("CQ RU K1ABC FN42"));
    EXPECT_EQ(period.decodes[1].arrivalMs, 6800);
    EXPECT_EQ(period.decodes[1].deltaTime, -0.1);
    EXPECT_EQ(period.decodes[1].line, 12);
    EXPECT_EQ(s->steps[4].kind, Kind::Answer);
    EXPECT_EQ(s->steps[4].call, QStringLiteral("K1ABC"));
    EXPECT_EQ(s->steps[5].periods, 4);
    EXPECT_EQ(s->steps[6].waitMs, 2500);
    EXPECT_EQ(s->steps[7].kind, Kind::Clear);
    EXPECT_EQ(s->steps[8].kind, Kind::Close);
}

TEST(SimScriptReader, mistakesNameTheirLine)
{
    const struct
    {
        const char *text;
        const char *error;
    } cases[] = {
        {"period\n", "line 1: period before any dial: the mode is not known"},
        {"dial 14.074 FT8\ndecode -12 0.2 1234 CQ K1ABC\n", "line 2: decode outside a period"},
        {"dial 14.074 FT8\nperiod\nwait 1\ndecode -12 0.2 1234 CQ K1ABC\n", "line 4: decode outside a period"},
        {"dial 14.074 JT65\n", "line 1: mode 'JT65' is not FT8 or FT4"},
        {"dial abc FT8\n", "line 1: dial needs a frequency in MHz and a mode"},
        {"dial 14.074 FT8\nperiod\ndecode -50 0.2 1234 CQ K1ABC\n", "line 3: snr '-50' is not a number from -30 to 40"},
        {"dial 14.074 FT8\nperiod\ndecode -5 x 1234 CQ K1ABC\n",
         "line 3: time offset 'x' is not a number of seconds from -5 to 5"},
        {"dial 14.074 FT8\nperiod\ndecode -5 0.1 9000 CQ K1ABC\n",
         "line 3: audio offset '9000' is not a number of hertz up to 5000"},
        {"dial 14.074 FT8\nperiod\ndecode -5 0.1 900\n",
         "line 3: decode needs snr, time offset, audio offset and a message"},
        {"pass 12\n", "line 1: pass outside a period"},
        {"station DL1ORV\n", "line 1: station needs a callsign and a locator"},
        {"partner K1ABC mood happy\n", "line 1: partner: 'mood happy' is not grid, report, exchange, name or comment"},
        {"partner K1ABC comment \"open\n", "line 1: a quote is not closed"},
        {"special 9\n", "line 1: special needs 0 to 8 or none, na-vhf, eu-vhf, field-day, rtty-ru, ww-digi, fox,"
                        " hound, arrl-digi"},
        {"dial 14.074 FT8\nquiet 0\n", "line 2: quiet needs a number of periods"},
        {"answer\n", "line 1: answer needs a callsign"},
        {"close now\n", "line 1: close takes no values"},
        {"transmit CQ\n", "line 1: unknown statement 'transmit'"},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(SimScriptReader::read(QString::fromLatin1(c.text), &error)) << c.text;
        EXPECT_EQ(error, QString::fromLatin1(c.error)) << c.text;
    }
}

TEST(SimScriptReader, missingFileIsReported)
{
    QString error;
    EXPECT_FALSE(SimScriptReader::readFile(QStringLiteral("/nonexistent/x.sim"), &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("cannot read /nonexistent/x.sim"))) << error.toStdString();
}
