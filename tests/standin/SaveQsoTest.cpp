// Saving the editor's QSO by a click on its save tool bar, as the logging
// companion presses it, and the log it lands in.

#include "LumbraProcess.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {
using Handle = LumbraProcess::Handle;

struct Editor
{
    Handle window = 0;
    Handle fields = 0;
    Handle saveBar = 0;
    Handle selector = 0;
};

Editor editor(LumbraProcess &lumbra)
{
    Editor e;
    e.window = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    const Handle p1 = lumbra.nthChild(e.window, QStringLiteral("TPanel"), 1);
    const Handle panelA = lumbra.findChild(p1, 0, QStringLiteral("TPanel")) ? p1 : lumbra.nthChild(e.window, QStringLiteral("TPanel"), 2);
    e.fields = lumbra.nthChild(panelA, QStringLiteral("TPanel"), 4);
    e.saveBar = lumbra.findChild(e.window, p1, QStringLiteral("TToolBar"));
    e.selector = lumbra.findChild(e.window, 0, QStringLiteral("TcxLookupComboBox"));
    return e;
}

void fill(LumbraProcess &lumbra, Handle fields, const QString &call, const QString &freq)
{
    auto field = [&](const char *cls, int n) { return lumbra.nthChild(fields, QLatin1String(cls), n); };
    lumbra.setText(field("TdxButtonEdit", 1), call);
    lumbra.setText(field("TdxEdit", 6), QStringLiteral("JO62QM"));
    lumbra.setText(field("TRzComboBox", 1), QStringLiteral("-12"));
    lumbra.setText(field("TRzComboBox", 2), QStringLiteral("05"));
    lumbra.setText(field("TdxLookupEdit", 1), QStringLiteral("FT8"));
    lumbra.setText(field("TComboBox", 2), freq);
    lumbra.setText(field("TEdit", 7), QStringLiteral("tnx QSO"));
    lumbra.setText(field("TdxMemo", 1), QStringLiteral("WKD"));
}
} // namespace

TEST(SaveQso, saveClickWritesTheRowAndClearsTheEditorForTheNextQso)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const Editor e = editor(lumbra);
    ASSERT_NE(e.saveBar, 0);
    fill(lumbra, e.fields, QStringLiteral("dl1xyz"), QStringLiteral("14.074.15"));

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    lumbra.click(e.saveBar, 0, 0);
    const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

    const QJsonArray rows = lumbra.lastQsos(5);
    ASSERT_EQ(rows.size(), 2); // the fixture's old QSO and this one
    const QJsonObject row = rows.first().toObject();
    EXPECT_EQ(row.value(QStringLiteral("callSign")).toString(), QStringLiteral("DL1XYZ"));
    EXPECT_EQ(row.value(QStringLiteral("digiBand")).toString(), QStringLiteral("14"));
    EXPECT_EQ(row.value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.15"));
    EXPECT_EQ(row.value(QStringLiteral("qsoMode")).toString(), QStringLiteral("FT8"));
    EXPECT_EQ(row.value(QStringLiteral("rstRcvd")).toString(), QStringLiteral("-12"));
    EXPECT_EQ(row.value(QStringLiteral("rstSent")).toString(), QStringLiteral("05"));
    EXPECT_EQ(row.value(QStringLiteral("grid")).toString(), QStringLiteral("JO62QM"));
    EXPECT_EQ(row.value(QStringLiteral("comment")).toString(), QStringLiteral("tnx QSO"));
    EXPECT_EQ(row.value(QStringLiteral("memo")).toString(), QStringLiteral("WKD"));
    const QDateTime saved(QDate::fromString(row.value(QStringLiteral("qsoDate")).toString(), Qt::ISODate),
                          QTime::fromString(row.value(QStringLiteral("qsoTime")).toString(), QStringLiteral("HH:mm:ss")),
                          Qt::UTC);
    EXPECT_GE(saved, before.addMSecs(-before.time().msec()));
    EXPECT_LE(saved, after);

    const QJsonObject fields = lumbra.fields();
    for (const char *cleared : {"call", "locator", "rstRcvd", "rstSent", "memo"})
        EXPECT_EQ(fields.value(QLatin1String(cleared)).toString(), QString()) << cleared;
    // Kept for the next QSO, as the real editor keeps it.
    EXPECT_EQ(fields.value(QStringLiteral("comment")).toString(), QStringLiteral("tnx QSO"));
    EXPECT_EQ(fields.value(QStringLiteral("mode")).toString(), QStringLiteral("FT8"));
    EXPECT_EQ(fields.value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.15"));

    // With the callsign gone, another click saves nothing.
    lumbra.click(e.saveBar, 0, 0);
    EXPECT_EQ(lumbra.lastQsos(5).size(), 2);
}

TEST(SaveQso, switchedLogTakesTheNextQsoAndIsWrittenToTheSettings)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    EXPECT_FALSE(lumbra.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Nowhere")}}).toBool());
    EXPECT_EQ(lumbra.call(QStringLiteral("standin.currentLog")).toString(), QStringLiteral("Main"));

    ASSERT_TRUE(lumbra.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("field day")}}).toBool());
    const Editor e = editor(lumbra);
    EXPECT_EQ(lumbra.text(e.selector, 20), QStringLiteral("Field Day"));
    EXPECT_TRUE(lumbra.iniText().contains(QStringLiteral("LogName=Field Day")));
    EXPECT_EQ(lumbra.lastQsos(5).size(), 0);

    fill(lumbra, e.fields, QStringLiteral("K1ABC"), QStringLiteral("7"));
    lumbra.click(e.saveBar, 0, 0);
    const QJsonArray rows = lumbra.lastQsos(5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()[QStringLiteral("digiBand")].toString(), QStringLiteral("7"));

    // A stand-in started afresh opens the log it was left in.
    lumbra.stop();
    ASSERT_TRUE(lumbra.start());
    EXPECT_EQ(lumbra.call(QStringLiteral("standin.currentLog")).toString(), QStringLiteral("Field Day"));
}

// The entity comes from the host log's country files: exceptions first, then the
// entities' expressions; a deleted entity's expression never counts.
TEST(SaveQso, savedQsosCarryTheirEntityFromTheCountryFiles)
{
    LumbraProcess lumbra;
    ASSERT_TRUE(lumbra.start());
    const struct
    {
        const char *call;
        const char *prefix;
        const char *continent;
    } cases[] = {
        {"DL1XYZ", "DL", "EU"}, {"W1AW/4", "K", "NA"}, {"DL0JA", "JA", "AS"}, {"ZS6XX", "", ""},
    };
    const Editor e = editor(lumbra);
    for (const auto &c : cases) {
        fill(lumbra, e.fields, QLatin1String(c.call), QStringLiteral("14.074"));
        lumbra.click(e.saveBar, 0, 0);
        const QJsonObject row = lumbra.lastQsos(1).first().toObject();
        ASSERT_EQ(row.value(QStringLiteral("callSign")).toString(), QLatin1String(c.call));
        EXPECT_EQ(row.value(QStringLiteral("dxccPrefix")).toString(), QLatin1String(c.prefix)) << c.call;
        EXPECT_EQ(row.value(QStringLiteral("continent")).toString(), QLatin1String(c.continent)) << c.call;
        EXPECT_EQ(row.value(QStringLiteral("validDx")).toBool(), *c.prefix != '\0') << c.call;
    }
}

TEST(SaveQso, installFolderGivenOnTheCommandLineWinsOverTheRegistry)
{
    LumbraProcess lumbra;
    QTemporaryDir elsewhere;
    lumbra.setRegisteredInstallPath(elsewhere.path() + QLatin1Char('/'));
    ASSERT_TRUE(lumbra.start({QStringLiteral("--install"), lumbra.installPath()}));
    const QJsonArray rows = lumbra.lastQsos(5);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()[QStringLiteral("callSign")].toString(), LumbraProcess::oldQso().callSign);
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("db/logs.mdb"))));
}
