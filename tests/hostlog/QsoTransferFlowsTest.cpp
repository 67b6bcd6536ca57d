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
