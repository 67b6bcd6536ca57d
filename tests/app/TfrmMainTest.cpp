/*
 * Tests for the main settings window TfrmMain, built fresh in each test with no saved file.
 * Controls are looked up by object name with findChild and compared with fixed tables: the Qt kind
 * each stored property needs, captions, tab placement, tool button hints and the names screen
 * readers announce. applySettings and storeSettings are checked as a round trip through
 * OrvantaSettings, both from defaults and from the every-key fixture file. Other tests bind a
 * UdpEndpoints or wrap the window in MainWindowShell to show that getters read the controls at the
 * moment they are called. Where endpoints are bound, bindEndpoints comes before applySettings, so
 * the applied checks reach them.
 */
#include "MainWindowShell.h"
#include "OrvantaSettings.h"
#include "TfrmMain.h"
#include "UdpEndpoints.h"

#include "Fixtures.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Pairs a control's object name, used for findChild, with the exact caption the user should see on
// it.
struct Caption
{
    const char *control;
    const char *text;
};

// The stored check boxes and groups with the caption the user reads.
const Caption StoredCaptions[] = {
    {"cbautojtdx", "Autostart JTDX"},
    {"cbautowsjtx", "Autostart WSJT-X"},
    {"cbFreq", "Freq from WSJT-X (JTDX)"},
    {"cbLoc", "Check the locator in the log"},
    {"cbSWL", "SWL"},
    {"RadioGroup", "Format freq from"},
    {"cbOmniRig", "Control OmniRig"},
    {"cbActivityShow", "Show the Activity window on start"},
    {"cbLocNew", "Highlight new locator:"},
    {"cbCtrlF", "Standard interface Lumbra"},
    {"cbClose", "Close the program with WSJT-X(JTDX)"},
    {"gbJTAlertUDP", "JTAlert UDP"},
    {"gbWSJTIntUDP", "Interface UDP"},
    {"cbRR73", "Backlight RR73 or 73:"},
    {"cbAllCQ", "CQ backlight in All mode:"},
    {"cbautomshv", "Autostart MSHV"},
    {"cbHint", "Hide hints"},
    {"cbRepeat", "Exclude worked on this band"},
    {"cbNew", "Show only new"},
    {"cbCloseafterLumbra", "Close after closing Lumbra"},
    {"cbDXCCRec", "DXCC not confirmed on this band"},
    {"cbeQSLRec", "eQSL"},
    {"cbLoTWRec", "LoTW"},
    {"cbPaper", "Paper"},
    {"cbPlaySound", "Play sound for New DXCC"},
    {"cbParamSet", ""},
    {"gbRebroadcast", "Rebroadcast UDP"},
    {"cbAutoGridTracker", "Autostart GridTracker"},
    {"cbDate", "Time interval by date for DXCC"},
    {"cbdxMemo", "WKD to\n Memo"},
    {"cbMinimize", "Run minimized"},
    {"cbautoAnswer", "Only to new DXCC (mode or band)"},
    {"cbNewCall", "New Call"},
    {"cbNewLotw", "LoTW"},
    {"cbeQSLNew", "eQSLcc"},
};

// Returns a group box's title or a button's text, and a fixed marker for any other widget. The
// marker makes a control of the wrong kind fail the comparison instead of matching an empty
// expected caption such as the one for cbParamSet.
QString captionOf(const QWidget *w)
{
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return QStringLiteral("<no caption>");
}

// Which tab a control sits on.
QString tabOf(const TfrmMain &window, const QString &control)
{
    // The page container is found by its object name, so renaming it in the window breaks both
    // this helper and controlsSitOnTheirTabs.
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    const QWidget *w = window.findChild<QWidget *>(control);
    // A missing tab widget or control yields an empty name, which fails the caller's comparison
    // and shows the control name in its message.
    if (!pages || !w)
        return {};
    // isAncestorOf walks up the parent chain, so a control nested inside a group box on a page
    // still counts as being on that page.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(w))
            return pages->tabText(i);
    // A control that exists but belongs to no page also yields an empty name.
    return {};
}

// Walks the property list of the expected settings only, reading each value by control and
// property from both sides, then compares every label colour. Each failure message carries the
// property key or label name.
void expectSameValues(const OrvantaSettings &expected, const OrvantaSettings &actual)
{
    for (const StoredProperty &p : expected.mainWindow().properties())
        EXPECT_EQ(actual.mainWindow().value(p.control, p.property), expected.mainWindow().value(p.control, p.property))
            << p.key().toStdString();
    for (const QString &label : OrvantaSettings::labelNames())
        EXPECT_EQ(actual.labelColour(label), expected.labelColour(label)) << label.toStdString();
}

} // namespace

// For every property a default OrvantaSettings lists, the named control must exist and have the Qt
// class its property needs. Checked needs a checkable QGroupBox for names starting with gb and a
// QCheckBox otherwise. Text needs a QLineEdit, Color a QLabel reading AA1AA, ItemIndex or Visible
// a group of radio buttons, Value a QSpinBox and Date a QDateEdit. An unknown property name fails,
// so a new property kind must be added here.
TEST(TfrmMain, everyStoredControlExistsWithTheKindItsPropertyNeeds)
{
    TfrmMain window;
    // A default-constructed OrvantaSettings already lists every stored property, so no file is
    // loaded.
    const OrvantaSettings settings;
    for (const StoredProperty &p : settings.mainWindow().properties()) {
        SCOPED_TRACE(p.key().toStdString());
        QWidget *w = window.findChild<QWidget *>(p.control);
        // A fatal assert is used here because each branch below casts w and relies on it being
        // non-null.
        ASSERT_NE(w, nullptr);
        if (p.property == QLatin1String("Checked")) {
            if (p.control.startsWith(QLatin1String("gb"))) {
                auto *box = qobject_cast<QGroupBox *>(w);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isCheckable());
            } else {
                EXPECT_NE(qobject_cast<QCheckBox *>(w), nullptr);
            }
        } else if (p.property == QLatin1String("Text")) {
            EXPECT_NE(qobject_cast<QLineEdit *>(w), nullptr);
        } else if (p.property == QLatin1String("Color")) {
            EXPECT_NE(qobject_cast<QLabel *>(w), nullptr);
            EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), QStringLiteral("AA1AA"));
        } else if (p.property == QLatin1String("ItemIndex") || p.property == QLatin1String("Visible")) {
            ASSERT_NE(qobject_cast<QGroupBox *>(w), nullptr);
            QStringList items;
            for (auto *radio : w->findChildren<QRadioButton *>())
                items << radio->text();
            // The list is compared in order, so the radio buttons found in the group must come in
            // exactly this order of formats.
            EXPECT_EQ(items, (QStringList{"14.076", "14.076.23", "14076.23"}));
        } else if (p.property == QLatin1String("Value")) {
            auto *spin = qobject_cast<QSpinBox *>(w);
            ASSERT_NE(spin, nullptr);
            // The spin box range must be exactly 8 to 12.
            EXPECT_EQ(spin->minimum(), 8);
            EXPECT_EQ(spin->maximum(), 12);
        } else if (p.property == QLatin1String("Date")) {
            EXPECT_NE(qobject_cast<QDateEdit *>(w), nullptr);
        } else {
            ADD_FAILURE() << "no control kind for " << p.property.toStdString();
        }
    }
    // Label colours are stored apart from the property list, so each name from labelNames needs
    // its own QLabel check.
    for (const QString &label : OrvantaSettings::labelNames())
        EXPECT_NE(window.findChild<QLabel *>(label), nullptr) << label.toStdString();
}

// Every entry in StoredCaptions must exist and show its caption exactly, line breaks included, as
// in "WKD to\n Memo".
TEST(TfrmMain, storedCheckBoxesAndGroupsCarryTheirCaptions)
{
    TfrmMain window;
    for (const Caption &c : StoredCaptions) {
        const QWidget *w = window.findChild<QWidget *>(QLatin1String(c.control));
        ASSERT_NE(w, nullptr) << c.control;
        // fromUtf8 is used for the expected text and QLatin1String for the object name.
        EXPECT_EQ(captionOf(w), QString::fromUtf8(c.text)) << c.control;
    }
}

TEST(TfrmMain, controlsSitOnTheirTabs)
{
    TfrmMain window;
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl"));
    ASSERT_NE(pages, nullptr);
    QStringList tabs;
    for (int i = 0; i < pages->count(); ++i)
        tabs << pages->tabText(i);
    // The tab order is compared in full, so adding, removing or moving a page changes this list.
    EXPECT_EQ(tabs, (QStringList{"Connect", "Settings", "Colors", "DXCC", "UDP"}));

    // One or more sample controls per page, checked through tabOf, rather than every control.
    const struct { const char *control; const char *tab; } placed[] = {
        {"edmhz", "Connect"}, {"cbCtrlF", "Connect"}, {"DateTimePicker1", "Connect"},
        {"edJTDX", "Settings"}, {"RadioGroup", "Settings"}, {"edParam", "Settings"},
        {"stText", "Colors"}, {"Label15", "Colors"}, {"SpinEdit1", "Colors"}, {"cbCloseafterLumbra", "Colors"},
        {"cbDXCCRec", "DXCC"}, {"cbPaper", "DXCC"}, {"cbeQSLNew", "DXCC"},
        {"gbWSJTIntUDP", "UDP"}, {"edJTAlertPath", "UDP"}, {"edGridTracker", "UDP"}, {"cbAutoGridTracker", "UDP"},
    };
    for (const auto &p : placed)
        EXPECT_EQ(tabOf(window, QLatin1String(p.control)), QLatin1String(p.tab)) << p.control;
}

// setConnectFields writes the four QSO fields verbatim; for example, "14.074.15" is not
// reformatted. The fields must stay read-only and disabled, so the user can read them but not edit
// them.
TEST(TfrmMain, qsoFieldsAreReadOnlyAndFilledFromTheIntake)
{
    TfrmMain window;
    window.setConnectFields(QStringLiteral("14.074.15"), QStringLiteral("K1ABC"), QStringLiteral("FT8"),
                            QStringLiteral("-12"));
    const struct { const char *name; const char *text; } fields[] = {
        {"edmhz", "14.074.15"}, {"edcall", "K1ABC"}, {"edmode", "FT8"}, {"edraport", "-12"}};
    for (const auto &f : fields) {
        auto *edit = window.findChild<QLineEdit *>(QLatin1String(f.name));
        ASSERT_NE(edit, nullptr) << f.name;
        EXPECT_TRUE(edit->isReadOnly()) << f.name;
        EXPECT_FALSE(edit->isEnabled()) << f.name;
        EXPECT_EQ(edit->text(), QLatin1String(f.text));
    }
}

// Each tool button must exist with its tooltip and an icon. tbConnect has an empty tooltip and
// must start hidden.
TEST(TfrmMain, toolBarCarriesTheButtonsWithTheirHints)
{
    TfrmMain window;
    const struct { const char *name; const char *hint; } buttons[] = {
        {"tbWSJTX", "Start WSJT-X"}, {"tbJTDX", "Start JTDX"}, {"tbMSHV", "Start MSHV"},
        {"tbGridTracker", "Start GridTracker"}, {"tbActivity", "Activity"}, {"tbWkdGrid", "Wkd Grid"},
        {"RzToolButton1", "Statistic"}, {"tbConnect", ""}};
    for (const auto &b : buttons) {
        auto *button = window.findChild<QToolButton *>(QLatin1String(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->toolTip(), QLatin1String(b.hint)) << b.name;
        EXPECT_FALSE(button->icon().isNull()) << b.name;
    }
    // Dereferencing the button directly is possible because the loop above has already asserted
    // that tbConnect exists.
    EXPECT_TRUE(window.findChild<QToolButton *>(QStringLiteral("tbConnect"))->isHidden());
}

// What a screen reader says of the controls that show only a picture or "...":
// their hint, in the user's language; read through the accessibility interface.
TEST(TfrmMain, controlsWithoutTextAreNamedForScreenReaders)
{
    // Each control that shows only a picture or "..." has its expected accessible name in both
    // languages.
    const struct
    {
        const char *name, *english, *russian;
    } controls[] = {
        {"tbWSJTX", "Start WSJT-X", "Запустить WSJT-X"},
        {"tbJTDX", "Start JTDX", "Запустить JTDX"},
        {"tbMSHV", "Start MSHV", "Запустить MSHV"},
        {"tbGridTracker", "Start GridTracker", "Запустить GridTracker"},
        {"tbActivity", "Activity", "Активность"},
        {"tbWkdGrid", "Wkd Grid", "Карта сработанных квадратов"},
        {"RzToolButton1", "Statistic", "Статистика"},
        {"tbConnect", "Transfer QSOs to Lumbra_Log3", "Передача QSO в Lumbra_Log3"},
        {"btnWSJTX", "Choose the path to WSJT-X", "Выбрать путь к WSJT-X"},
        {"btnJTDX", "Choose the path to JTDX", "Выбрать путь к JTDX"},
        {"btnMSHV", "Choose the path to MSHV", "Выбрать путь к MSHV"},
    };
    // A new window is built for each language, so names set in the English run cannot carry over
    // into the Russian run.
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "Russian" : "English");
        TfrmMain window;
        // nameControls must run before the accessibility interface is queried; the test does not
        // rely on the window naming anything by itself.
        window.nameControls(russian);
        for (const auto &c : controls) {
            auto *control = window.findChild<QAbstractButton *>(QLatin1String(c.name));
            ASSERT_NE(control, nullptr) << c.name;
            // Reads the name through Qt's accessibility layer, which is what a screen reader gets,
            // not through the widget's own properties.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr) << c.name;
            // Comparing as std::string matches the UTF-8 bytes of the Cyrillic literals against
            // toStdString's UTF-8 output.
            EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), russian ? c.russian : c.english) << c.name;
        }
    }
}

// The GridTracker button stays hidden while its path is empty. Putting text into edGridTracker
// with setText alone, without any typing, must show it.
TEST(TfrmMain, gridTrackerButtonFollowsItsPath)
{
    TfrmMain window;
    auto *button = window.findChild<QToolButton *>(QStringLiteral("tbGridTracker"));
    EXPECT_TRUE(button->isHidden());
    window.findChild<QLineEdit *>(QStringLiteral("edGridTracker"))->setText(QStringLiteral("C:\\GT\\GridTracker.exe"));
    EXPECT_FALSE(button->isHidden());
}

// A fresh form must store exactly the values a default OrvantaSettings holds, property by property
// and colour by colour.
TEST(TfrmMain, freshFormStoresTheStorageDefaults)
{
    TfrmMain window;
    OrvantaSettings stored;
    window.storeSettings(stored);
    expectSameValues(OrvantaSettings(), stored);
}

// Settings loaded from the fixture, applied to the form and stored again must equal what the file
// held. This includes values the controls cannot fully show.
TEST(TfrmMain, appliedFileIsStoredBackUnchanged)
{
    OrvantaSettings fromFile;
    // Load must report Loaded; otherwise the comparison would only be comparing defaults.
    ASSERT_EQ(fromFile.load(fixturePath(QStringLiteral("settings/every-key.ini"))), IniDocument::LoadResult::Loaded);
    TfrmMain window;
    window.applySettings(fromFile);

    OrvantaSettings stored;
    window.storeSettings(stored);
    expectSameValues(fromFile, stored);
    // The time of day the picker cannot show survives too.
    EXPECT_DOUBLE_EQ(stored.mainWindow().value(QStringLiteral("DateTimePicker1"), QStringLiteral("Date")).toDouble(),
                     45292.75);
}

// Spot checks of control state after applying the fixture: the port text, the hidden format group,
// the chosen radio button, the spin value, the date and two colours in style sheets.
TEST(TfrmMain, storedValuesReachTheControls)
{
    OrvantaSettings settings;
    ASSERT_EQ(settings.load(fixturePath(QStringLiteral("settings/every-key.ini"))), IniDocument::LoadResult::Loaded);
    TfrmMain window;
    window.applySettings(settings);

    EXPECT_EQ(window.findChild<QLineEdit *>(QStringLiteral("edIntUDPPort"))->text(), QStringLiteral("2238"));
    EXPECT_TRUE(window.findChild<QGroupBox *>(QStringLiteral("RadioGroup"))->isHidden());
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("rbFreq2"))->isChecked());
    EXPECT_EQ(window.findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->value(), 12);
    EXPECT_EQ(window.findChild<QDateEdit *>(QStringLiteral("DateTimePicker1"))->date(), QDate(2024, 1, 1));
    // 8454143 is 0x0080FFFF: red 255, green 255, blue 128.
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("stLoc"))->styleSheet().contains(QStringLiteral("#ffff80")));
    // 65280 is green as the category's font colour.
    EXPECT_TRUE(window.findChild<QLabel *>(QStringLiteral("Label13"))->styleSheet().contains(QStringLiteral("#00ff00")));
}

// ItemIndex -1 must clear any radio choice rather than be ignored. Index 1 is applied first, so
// rbFreq1 is checked and the -1 has something to clear. The form must then store -1 back.
TEST(TfrmMain, itemIndexMinusOneLeavesNoFormatChosen)
{
    TfrmMain window;
    OrvantaSettings settings;
    // Index 1 maps to rbFreq1, the same digit as in the radio button's name.
    settings.mainWindow().setInteger(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex"), 1);
    OrvantaSettings none;
    none.mainWindow().setInteger(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex"), -1);

    // storedValues() lists only what a file held: go through a file.
    const QString path = QDir::temp().filePath(QStringLiteral("orvanta-radio-%1.ini").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(settings.save(path));
    OrvantaSettings one;
    one.load(path);
    window.applySettings(one);
    // Confirms that the first pass checked a radio button; without this, the -1 step would prove
    // nothing.
    EXPECT_TRUE(window.findChild<QRadioButton *>(QStringLiteral("rbFreq1"))->isChecked());
    ASSERT_TRUE(none.save(path));
    OrvantaSettings cleared;
    cleared.load(path);
    window.applySettings(cleared);
    // The file is removed before storing, because storeSettings writes only into the in-memory
    // object.
    QFile::remove(path);

    OrvantaSettings stored;
    window.storeSettings(stored);
    // Reads the stored index as an integer; -1 means no format is chosen.
    EXPECT_EQ(stored.mainWindow().integer(QStringLiteral("RadioGroup"), QStringLiteral("ItemIndex")), -1);
}

// The style sheet comes from a static accessor that needs no window. Only the presence of a tab
// bar rule is checked.
TEST(TfrmMain, cyanNightStyleComesFromTheResources)
{
    const QString sheet = TfrmMain::styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("QTabBar::tab")));
}

// The stored listener pair goes through the same rules as clicks: "JTAlert UDP" is
// applied before "Interface UDP", and checking one unchecks the other.
TEST(TfrmMain, storedListenerPairEndsAsTheClicksWould)
{
    // One INI text to load, with the expected end states of both listener groups.
    struct Case
    {
        const char *file;
        bool interfaceUdp, jtAlertUdp;
    };
    // Both checked ends with only Interface UDP on, because it is applied second and unchecks
    // JTAlert UDP. An empty section ends with Interface UDP on as well.
    const Case cases[] = {
        {"[TfrmMain]\r\ngbJTAlertUDP_Checked=True\r\ngbWSJTIntUDP_Checked=True\r\n", true, false},
        {"[TfrmMain]\r\ngbJTAlertUDP_Checked=True\r\ngbWSJTIntUDP_Checked=False\r\n", false, true},
        {"[TfrmMain]\r\ngbJTAlertUDP_Checked=False\r\ngbWSJTIntUDP_Checked=True\r\n", true, false},
        {"[TfrmMain]\r\n", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // A new temporary directory per case is deleted at the end of the iteration, together with
        // its file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Orvanta.ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The raw bytes are written with CRLF line ends, as the section text shows.
        f.write(c.file);
        f.close();
        OrvantaSettings settings;
        ASSERT_EQ(settings.load(path), IniDocument::LoadResult::Loaded);

        TfrmMain window;
        UdpEndpoints endpoints;
        // Binding before applying is needed so that the endpoints see the checks that
        // applySettings makes.
        window.bindEndpoints(endpoints);
        window.applySettings(settings);
        EXPECT_EQ(endpoints.interfaceUdpChecked(), c.interfaceUdp);
        EXPECT_EQ(endpoints.jtAlertUdpChecked(), c.jtAlertUdp);
        EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("gbWSJTIntUDP"))->isChecked(), c.interfaceUdp);
        EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("gbJTAlertUDP"))->isChecked(), c.jtAlertUdp);
        EXPECT_EQ(window.jtAlertUdpChecked(), c.jtAlertUdp);
        // cbActivityShow is enabled exactly when JTAlert UDP ends unchecked.
        EXPECT_EQ(window.findChild<QCheckBox *>(QStringLiteral("cbActivityShow"))->isEnabled(), !c.jtAlertUdp);
    }
}

// The window's getters read the controls live; no separate stored copy needs refreshing.
TEST(TfrmMain, intakeReadsTheControlsAtTheMomentOfUse)
{
    TfrmMain window;
    UdpEndpoints endpoints;
    window.bindEndpoints(endpoints);
    auto *rebroadcast = window.findChild<QGroupBox *>(QStringLiteral("gbRebroadcast"));
    rebroadcast->setChecked(true);
    EXPECT_TRUE(window.rebroadcastChecked());
    EXPECT_TRUE(endpoints.rebroadcastActive());
    rebroadcast->setChecked(false);
    EXPECT_FALSE(window.rebroadcastChecked());
    // Checking the rebroadcast group starts the endpoint sender, but unchecking only changes what
    // the getter reports.
    EXPECT_TRUE(endpoints.rebroadcastActive()) << "unchecking leaves the sender active";

    window.findChild<QCheckBox *>(QStringLiteral("cbClose"))->setChecked(true);
    window.findChild<QCheckBox *>(QStringLiteral("cbOmniRig"))->setChecked(false);
    EXPECT_TRUE(window.closeWithDecoderChecked());
    EXPECT_FALSE(window.omniRigChecked());
    window.findChild<QRadioButton *>(QStringLiteral("rbFreq2"))->setChecked(true);
    // rbFreq2 gives index 2, the digit in the radio button's name.
    EXPECT_EQ(window.freqFormatIndex(), 2);
}

// MainWindowShell returns control contents unaltered, for example " 2237 " with its spaces. It
// shows defaults such as edParam "-style=windows", cbOmniRig on and cbClose off. It also drives
// tbConnect's visibility and its checked state through the picture it is given.
TEST(MainWindowShell, readsTheControlsAndDrivesTheConnectButton)
{
    TfrmMain window;
    MainWindowShell shell(window);
    window.findChild<QLineEdit *>(QStringLiteral("edWSJTX"))->setText(QStringLiteral("/opt/wsjtx/bin/wsjtx"));
    window.findChild<QLineEdit *>(QStringLiteral("edIntUDPPort"))->setText(QStringLiteral(" 2237 "));
    window.findChild<QCheckBox *>(QStringLiteral("cbCloseafterLumbra"))->setChecked(true);
    EXPECT_EQ(shell.edWSJTX(), QStringLiteral("/opt/wsjtx/bin/wsjtx"));
    EXPECT_EQ(shell.edIntUDPPort(), QStringLiteral(" 2237 ")) << "the launcher trims the port text itself";
    EXPECT_EQ(shell.edParam(), QStringLiteral("-style=windows"));
    EXPECT_TRUE(shell.cbCloseafterLumbra());
    EXPECT_TRUE(shell.cbOmniRig());
    EXPECT_FALSE(shell.cbClose());

    auto *connect = window.findChild<QToolButton *>(QStringLiteral("tbConnect"));
    shell.setConnectVisible(true);
    // ConnectOnPicture checks the button and ConnectOffPicture unchecks it, so the picture and the
    // checked state move together.
    shell.setConnectPicture(LauncherUi::ConnectOnPicture);
    EXPECT_FALSE(connect->isHidden());
    EXPECT_TRUE(connect->isChecked());
    shell.setConnectPicture(LauncherUi::ConnectOffPicture);
    EXPECT_FALSE(connect->isChecked());
    shell.hideConnectButton();
    EXPECT_TRUE(connect->isHidden());
}

// With cbFreq off, applyFreqChoiceRule clears an existing radio choice to -1 and disables the
// group. The rule runs only when called, so the test calls it after changing the box.
TEST(TfrmMain, withoutFreqFromTheDecoderNoFormatIsChosen)
{
    TfrmMain window;
    window.findChild<QRadioButton *>(QStringLiteral("rbFreq1"))->setChecked(true);
    window.findChild<QCheckBox *>(QStringLiteral("cbFreq"))->setChecked(false);
    window.applyFreqChoiceRule();
    EXPECT_EQ(window.freqFormatIndex(), -1);
    EXPECT_FALSE(window.findChild<QGroupBox *>(QStringLiteral("RadioGroup"))->isEnabled());
}
