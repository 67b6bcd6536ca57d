// The Activity window over its board, without a screen: size, menu, cells.

#include "ActivitySettings.h"
#include "DatagramBuilder.h"
#include "IntakeState.h"
#include "TfrmWSJTMonitor.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Settings : ActivitySettings
{
    int size = 10;
    bool dxccRec = false;
    quint32 categoryColour(int) const override { return 0x0000FF; }
    quint32 backgroundColour() const override { return 0xFFFFFF; }
    bool cbLocNew() const override { return true; }
    quint32 newLocatorColour() const override { return 0xFBFFD5; }
    bool cbRR73() const override { return false; }
    quint32 rr73Colour() const override { return 0; }
    bool cbAllCQ() const override { return false; }
    quint32 allCqColour() const override { return 0; }
    int fontSize() const override { return size; }
    bool cbRepeat() const override { return false; }
    bool cbNew() const override { return false; }
    bool cbPlaySound() const override { return false; }
    bool cbDXCCRec() const override { return dxccRec; }
    bool cbautoAnswer() const override { return false; }
    bool cbNewCall() const override { return false; }
    bool cbNewLotw() const override { return false; }
    bool cbeQSLNew() const override { return false; }
    QString edcall() const override { return {}; }
};

QAction *item(TfrmWSJTMonitor &w, const char *name)
{
    return w.menu().findChild<QAction *>(QLatin1String(name));
}

} // namespace

TEST(TfrmWSJTMonitor, cellsSitInTenColumnsOfFiveRows)
{
    Settings settings;
    IntakeState state;
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, {}});
    for (int k = 1; k <= 50; ++k) {
        const QLabel *cell = w.findChild<QLabel *>(QStringLiteral("RzLabel%1").arg(k));
        ASSERT_NE(cell, nullptr) << k;
        EXPECT_EQ(cell, w.cellLabel(k - 1));
        EXPECT_EQ(cell->geometry(), QRect(1 + 100 * ((k - 1) % 10), 2 + 20 * ((k - 1) / 10), 100, 20)) << k;
    }
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.parentWidget(), nullptr);
}

// Lines: choosing the checked one changes nothing; the rows below are only hidden.
TEST(TfrmWSJTMonitor, linesAndModesOfTheMenu)
{
    Settings settings;
    IntakeState state;
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, {}});
    EXPECT_EQ(w.size(), QSize(1011, 42));
    const struct
    {
        const char *item;
        int height;
    } lines[] = {{"N51", 102}, {"N51", 102}, {"N31", 62}, {"N21", 42}};
    for (const auto &l : lines) {
        item(w, l.item)->trigger();
        EXPECT_EQ(w.height(), l.height) << l.item;
        EXPECT_TRUE(item(w, l.item)->isChecked());
        EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    }

    // The modes are choosable only once a decoder was started from the program.
    EXPECT_FALSE(item(w, "All")->isVisible());
    w.showMenuModes(QStringLiteral("CQ, RR73(73)"));
    EXPECT_TRUE(item(w, "All")->isVisible());
    EXPECT_EQ(item(w, "CQonly")->text(), QStringLiteral("CQ, RR73(73)"));
    item(w, "All")->trigger();
    EXPECT_TRUE(w.allChecked());
    EXPECT_FALSE(w.cqOnlyChecked());
    item(w, "All")->trigger();
    EXPECT_TRUE(w.allChecked()) << "a checked radio item stays checked";
    item(w, "CQonly")->trigger();
    EXPECT_TRUE(w.cqOnlyChecked());
    EXPECT_FALSE(item(w, "All")->isChecked());
    w.hideMenuModes();
    EXPECT_FALSE(item(w, "CQonly")->isVisible());

    item(w, "LoTWUsers")->trigger();
    EXPECT_TRUE(w.lotwUsersChecked());
    item(w, "LoTWUsers")->trigger();
    EXPECT_FALSE(w.lotwUsersChecked());
}

TEST(TfrmWSJTMonitor, cellsShowTheirEntriesInTheFontSize)
{
    Settings settings;
    IntakeState state;
    state.rawDecode = Datagrams::decode(QStringLiteral("CQ K1ABC FN42"));
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, {}});
    w.SaveStringGrid(QStringLiteral("K1ABC"), 5, 1);
    EXPECT_EQ(w.cellLabel(0)->text(), QStringLiteral(" K1ABC "));
    EXPECT_TRUE(w.cellLabel(0)->styleSheet().contains(QLatin1String("font-size: 10pt")));
    EXPECT_TRUE(w.cellLabel(0)->styleSheet().contains(QLatin1String("background-color: #d5fffb")));
    w.setCellFontSize(12);
    EXPECT_TRUE(w.cellLabel(1)->styleSheet().contains(QLatin1String("font-size: 12pt")));
    w.ClearGrid();
    EXPECT_TRUE(w.cellLabel(0)->text().isEmpty());
    EXPECT_TRUE(w.cellLabel(0)->styleSheet().contains(QLatin1String("background-color: #ffffff")));
}

// A screen reader reads each cell as its entry, without the padding around it.
TEST(TfrmWSJTMonitor, cellsAreNamedForScreenReadersByTheirEntries)
{
    Settings settings;
    IntakeState state;
    state.rawDecode = Datagrams::decode(QStringLiteral("CQ K1ABC FN42"));
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, {}});
    w.SaveStringGrid(QStringLiteral("K1ABC"), 5, 1);
    w.SaveStringGrid(QStringLiteral("DX UA0AAA"), 1, 1);
    const auto name = [&](int cell) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w.cellLabel(cell));
        return accessible ? accessible->text(QAccessible::Name).toStdString() : std::string("(none)");
    };
    EXPECT_EQ(name(0), "K1ABC");
    EXPECT_EQ(name(1), "DX UA0AAA");
    EXPECT_EQ(name(2), "");
    w.ClearGrid();
    EXPECT_EQ(name(0), "");
}

// An entry with a CQ modifier, a portable call or JTDX's mark stays whole in its
// cell, also at the largest font size; a short one keeps the size chosen.
TEST(TfrmWSJTMonitor, longEntriesFitTheirCells)
{
    Settings settings;
    settings.size = 12;
    IntakeState state;
    state.rawDecode = Datagrams::decode(QStringLiteral("CQ POTA VK2XYZ/P QF56"));
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, {}});
    const char *entries[] = {"VK2XYZ/P POTA", "PJ4/KH6ABC", "KH6ABC/P WWFF *", "PY2XYZ 123", "K1ABC"};
    for (int i = 0; i < int(std::size(entries)); ++i)
        w.SaveStringGrid(QLatin1String(entries[i]), 5, 0);
    for (int i = 0; i < int(std::size(entries)); ++i) {
        QLabel *cell = w.cellLabel(i);
        cell->ensurePolished();
        EXPECT_LE(cell->fontMetrics().horizontalAdvance(cell->text()), cell->contentsRect().width())
            << entries[i] << " at " << cell->font().pointSize() << " pt";
    }
    EXPECT_TRUE(w.cellLabel(4)->styleSheet().contains(QLatin1String("font-size: 12pt")));
}

// An unconfirmed entity's cell blinks maroon in its own colour's place, 500 ms each.
TEST(TfrmWSJTMonitor, blinkingCellsAlternateWithMaroonEveryHalfSecond)
{
    Settings settings;
    settings.dxccRec = true;
    IntakeState state;
    state.rawDecode = Datagrams::decode(QStringLiteral("CQ K1ABC FN42"));
    TfrmWSJTMonitor w({&settings, &state, nullptr, nullptr, [] { return true; }});
    w.SaveStringGrid(QStringLiteral("K1ABC"), 5, 0);
    const auto colour = [&w] {
        const QString css = w.cellLabel(0)->styleSheet();
        return css.mid(css.indexOf(QLatin1String("color: ")) + 7, 7);
    };
    QStringList seen{colour()};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2200) {
        QTest::qWait(20);
        if (colour() != seen.last())
            seen << colour();
    }
    // Four changes in 2.2 s: red, maroon, red, maroon, red (or the other way round).
    EXPECT_GE(seen.size(), 4) << seen.join(' ').toStdString();
    EXPECT_LE(seen.size(), 6) << seen.join(' ').toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("#800000")));
    EXPECT_TRUE(seen.contains(QStringLiteral("#ff0000"))) << "categoryColour is 0x0000FF: red";
}
