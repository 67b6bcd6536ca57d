// The transfer's own rules (reports, locator) and its waits, against the stand-in
// host log's editor as a separate process.

#include "GridMapView.h"
#include "IntakeState.h"
#include "QsoEditor.h"
#include "QsoLoggedMessage.h"
#include "QsoTransferFlows.h"
#include "StandInHostLog.h"
#include "SystemWindowSystem.h"
#include "TransferSettings.h"
#include "WindowSocketClient.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

struct Settings : TransferSettings
{
    bool freq = true, loc = false, swl = false, memo = false;
    bool cbFreq() const override { return freq; }
    int freqFormatIndex() const override { return 1; }
    bool cbLoc() const override { return loc; }
    bool cbSWL() const override { return swl; }
    bool cbdxMemo() const override { return memo; }
};

// The window system, with every text written through it noted.
struct NotingWindows : SystemWindowSystem
{
    QStringList written;
    void setText(Handle window, const QString &text, Delivery delivery) override
    {
        written << text;
        SystemWindowSystem::setText(window, text, delivery);
    }
};

struct Map : GridMapView
{
    bool showing = false;
    QStringList shown;
    bool isShowing() const override { return showing; }
    void ShowGridOnline(const QString &locator) override { shown << locator; }
};

} // namespace

TEST(QsoTransferFlows, reportsAndLocators)
{
    const struct
    {
        const char *logged, *written;
    } reports[] = {{"+05", "05"}, {"", "-15"}, {"-12", "-12"}, {"+", "-15"}, {"++3", "+3"}, {"R+05", "R05"}};
    for (const auto &r : reports)
        EXPECT_EQ(QsoTransferFlows::reportText(QLatin1String(r.logged)), QLatin1String(r.written)) << r.logged;

    const struct
    {
        const char *editor, *dx;
        std::optional<QString> written;
    } locators[] = {
        {"KN29AB", "KN29", std::nullopt},
        {"KN29AB", "KO30", QStringLiteral("KO30AB")},
        {"", "KN29", QStringLiteral("KN29")},
        {"KN29", "KN29", std::nullopt},
    };
    for (const auto &l : locators)
        EXPECT_EQ(QsoTransferFlows::checkedLocator(QLatin1String(l.editor), QLatin1String(l.dx)), l.written)
            << l.editor << " " << l.dx;
}

// The first wait gives the editor time with a new call; it is left out when the
// editor already holds the call. SWL waits once more before emptying the comment.
TEST(QsoTransferFlows, waitsOnlyWhereTheEditorNeedsThem)
{
    StandInHostLog standIn(10);
    ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
    SystemWindowSystem windows;
    QsoEditor editor(windows);
    Settings settings;
    QList<quint32> waits;
    Map map;
    QsoTransferFlows flows(editor, settings, &map, [&waits](quint32 ms) { waits << ms; });
    IntakeState state;
    state.decoderCaption = QStringLiteral("WSJT-X v2.6.1");
    state.edmhz = QStringLiteral("14.074.00");
    QsoLoggedMessage qso;
    qso.dxCall = QStringLiteral("K1ABC");
    qso.mode = QStringLiteral("FT8");
    qso.txFrequency = 14074000;
    qso.dxGrid = QStringLiteral("FN42");

    const struct
    {
        const char *what;
        const char *inEditor;
        bool swl;
        bool mapShowing;
        QList<quint32> waits;
    } cases[] = {
        {"a new call", "", false, true, {1000, 1000}},
        {"the call already there", "K1ABC", false, false, {1000}},
        {"SWL", "K1ABC", true, false, {1000, 1000}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        editor.GetCall(QLatin1String(c.inEditor));
        settings.swl = c.swl;
        map.showing = c.mapShowing;
        map.shown.clear();
        waits.clear();
        flows.qsoLogged(qso, state);
        EXPECT_EQ(waits, c.waits);
        // A map on screen shows the partner's square at once.
        EXPECT_EQ(map.shown, c.mapShowing ? QStringList{QStringLiteral("FN42")} : QStringList());
    }
}

namespace {

// The transfer writing into the stand-in's editor, a separate process, with the
// waits noted instead of waited.
class TransferIntoTheEditor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standIn = std::make_unique<StandInHostLog>(10);
        ASSERT_TRUE(s_standIn->start()) << s_standIn->error().toStdString();
    }
    static void TearDownTestSuite() { s_standIn.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_standIn && s_standIn->process().state() == QProcess::Running);
        setLayout(true);
        state.decoderCaption = QStringLiteral("WSJT-X v2.6.1");
        state.edmhz = QStringLiteral("14.074.00");
    }

    QJsonValue control(const QString &op, const QJsonObject &args = {}) { return m_control.call(op, args); }
    void setLayout(bool standard) { control(QStringLiteral("standin.setLayout"), {{QStringLiteral("standard"), standard}}); }
    QJsonObject fields() { return control(QStringLiteral("standin.fields")).toObject(); }
    QString field(const char *name) { return fields().value(QLatin1String(name)).toString(); }
    QJsonObject lastRow() { return control(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), 1}}).toArray().first().toObject(); }
    int rowCount() { return control(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), 100000}}).toArray().size(); }

    static QsoLoggedMessage loggedQso(const char *call)
    {
        QsoLoggedMessage qso;
        qso.dxCall = QLatin1String(call);
        qso.dxGrid = QStringLiteral("FN42");
        qso.txFrequency = 14074000;
        qso.mode = QStringLiteral("FT8");
        qso.reportSent = QStringLiteral("-05");
        qso.reportReceived = QStringLiteral("-07");
        qso.exchangeSent = QStringLiteral("1A EMA");
        qso.exchangeReceived = QStringLiteral("2B WMA");
        return qso;
    }

    static inline std::unique_ptr<StandInHostLog> s_standIn;
    WindowSocketClient m_control;
    NotingWindows windows;
    QsoEditor editor{windows};
    Settings settings;
    std::function<void()> duringWait = [] {};
    QList<quint32> waits;
    QsoTransferFlows flows{editor, settings, nullptr, [this](quint32 ms) {
                               waits << ms;
                               duringWait();
                           }};
    IntakeState state;
};

} // namespace

// Mode and sent report follow every Status; the call is written only when the
// editor does not show it already.
TEST_F(TransferIntoTheEditor, statusPrefillWritesModeCallAndReport)
{
    editor.GetCall(QStringLiteral("W9XYZ"));
    editor.GetMode(QStringLiteral("CW"));
    editor.GetRSTs(QStringLiteral("599"));
    state.edmode = QStringLiteral(" FT4 ");
    state.edcall = QStringLiteral(" K1ABC ");
    state.edraport = QStringLiteral("-07");
    windows.written.clear();
    flows.statusPrefill(state);
    EXPECT_EQ(field("mode"), QStringLiteral("FT4"));
    EXPECT_EQ(field("call"), QStringLiteral("K1ABC"));
    EXPECT_EQ(field("rstSent"), QStringLiteral("-07"));
    EXPECT_EQ(windows.written.count(QStringLiteral("K1ABC")), 3) << "field panel and both compact panels";

    windows.written.clear();
    state.edraport = QStringLiteral("-09");
    flows.statusPrefill(state);
    EXPECT_EQ(windows.written.count(QStringLiteral("K1ABC")), 0) << "the editor shows it already";
    EXPECT_EQ(field("rstSent"), QStringLiteral("-09"));
}

// The QSO's own mode is logged, whatever the last Status said; the first wait
// falls between the call and the locator read, the second before the save.
TEST_F(TransferIntoTheEditor, loggedQsoWritesItsOwnModeAndWaitsWhereTheEditorNeedsIt)
{
    editor.GetLoc(QString());
    state.edmode = QStringLiteral("FT4");
    flows.statusPrefill(state);
    ASSERT_EQ(field("mode"), QStringLiteral("FT4"));
    const int before = rowCount();
    QList<QJsonObject> atWaits;
    QList<int> rowsAtWaits;
    duringWait = [&] {
        atWaits << fields();
        rowsAtWaits << rowCount();
    };
    flows.qsoLogged(loggedQso("K2ABC"), state);
    ASSERT_EQ(atWaits.size(), 2);
    EXPECT_EQ(atWaits[0].value(QStringLiteral("call")).toString(), QStringLiteral("K2ABC"));
    EXPECT_EQ(atWaits[0].value(QStringLiteral("locator")).toString(), QString()) << "not yet written";
    EXPECT_EQ(atWaits[1].value(QStringLiteral("locator")).toString(), QStringLiteral("FN42"));
    EXPECT_EQ(atWaits[1].value(QStringLiteral("rstRcvd")).toString(), QStringLiteral("-07"));
    EXPECT_EQ(rowsAtWaits, (QList<int>{before, before})) << "nothing saved before the last wait";
    EXPECT_EQ(rowCount(), before + 1);
    EXPECT_EQ(lastRow().value(QStringLiteral("qsoMode")).toString(), QStringLiteral("FT8"));
}

// In the compact layout the fields sit in the other panels; the QSO lands whole.
TEST_F(TransferIntoTheEditor, loggedQsoLandsInTheCompactLayout)
{
    setLayout(false);
    ASSERT_FALSE(fields().value(QStringLiteral("standard")).toBool());
    flows.qsoLogged(loggedQso("K3ABC"), state);
    const QJsonObject row = lastRow();
    EXPECT_EQ(row.value(QStringLiteral("callSign")).toString(), QStringLiteral("K3ABC"));
    EXPECT_EQ(row.value(QStringLiteral("grid")).toString(), QStringLiteral("FN42"));
    EXPECT_EQ(row.value(QStringLiteral("rstSent")).toString(), QStringLiteral("-05"));
    EXPECT_EQ(row.value(QStringLiteral("rstRcvd")).toString(), QStringLiteral("-07"));
    EXPECT_EQ(row.value(QStringLiteral("qsoMode")).toString(), QStringLiteral("FT8"));
    EXPECT_EQ(row.value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.00"));
}

// A 630 m QSO keeps its frequency: its megahertz part is "0", not nothing.
TEST_F(TransferIntoTheEditor, aQsoBelowOneMegahertzIsLoggedWithItsFrequency)
{
    QsoLoggedMessage qso = loggedQso("K5ABC");
    qso.txFrequency = 475700;
    flows.qsoLogged(qso, state);
    EXPECT_EQ(lastRow().value(QStringLiteral("freq")).toString(), QStringLiteral("0.475.70"));
}

// WSJT-X's contest modes 1 to 4 log the exchanges as reports; the others do not.
TEST_F(TransferIntoTheEditor, contestModesOneToFourLogTheExchanges)
{
    for (quint8 mode = 0; mode <= 8; ++mode) {
        SCOPED_TRACE(int(mode));
        state.specialOperationMode = mode;
        flows.qsoLogged(loggedQso("K4ABC"), state);
        const QJsonObject row = lastRow();
        const bool contest = mode >= 1 && mode <= 4;
        EXPECT_EQ(row.value(QStringLiteral("rstSent")).toString(), contest ? QStringLiteral("1A EMA") : QStringLiteral("-05"));
        EXPECT_EQ(row.value(QStringLiteral("rstRcvd")).toString(), contest ? QStringLiteral("2B WMA") : QStringLiteral("-07"));
    }
}
