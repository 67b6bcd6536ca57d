// The editor automation against the stand-in host log, a separate process on a
// generated install folder, through the real window-system port.

#include "CurrentUserRegistry.h"
#include "Eventually.h"
#include "HostLog.h"
#include "HostLogMenu.h"
#include "HostLogStore.h"
#include "QsoEditor.h"
#include "StandInHostLog.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "WindowSocketClient.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <memory>

namespace {

class HostLogBridge : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_standIn = std::make_unique<StandInHostLog>(300);
        ASSERT_TRUE(s_standIn->start()) << s_standIn->error().toStdString();
    }
    static void TearDownTestSuite() { s_standIn.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_standIn && s_standIn->process().state() == QProcess::Running);
        control(QStringLiteral("standin.openEditor"));
        setLayout(true);
        control(QStringLiteral("standin.closeEditQso"));
    }

    QJsonValue control(const QString &op, const QJsonObject &args = {}) { return m_control.call(op, args); }
    void setLayout(bool standard) { control(QStringLiteral("standin.setLayout"), {{QStringLiteral("standard"), standard}}); }
    QJsonObject fields() { return control(QStringLiteral("standin.fields")).toObject(); }
    QString field(const char *name) { return fields().value(QLatin1String(name)).toString(); }

    static inline std::unique_ptr<StandInHostLog> s_standIn;
    WindowSocketClient m_control;
    SystemWindowSystem m_system;
    WindowSystem &m_windows = m_system;
    QsoEditor m_editor{m_windows};
};

} // namespace

TEST_F(HostLogBridge, everyWriteReachesItsFieldInBothLayouts)
{
    for (bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "first panel holds the panels" : "second panel holds the fields");
        setLayout(standard);
        m_editor.GetCall(QStringLiteral("K1ABC"));
        m_editor.GetLoc(QStringLiteral("FN42AB"));
        m_editor.GetRSTr(QStringLiteral("-12"));
        m_editor.GetRSTs(QStringLiteral("-05"));
        m_editor.GetMode(QStringLiteral("FT8"));
        m_editor.GetFreq(QStringLiteral("14.074.00"));
        m_editor.GetComment(QStringLiteral("O'Brien; DROP TABLE LOG1 --"));
        m_editor.GetdxMemo(QStringLiteral("memo text"));
        const QJsonObject f = fields();
        EXPECT_EQ(f.value(QStringLiteral("call")).toString(), QStringLiteral("K1ABC"));
        EXPECT_EQ(f.value(QStringLiteral("locator")).toString(), QStringLiteral("FN42AB"));
        EXPECT_EQ(f.value(QStringLiteral("rstRcvd")).toString(), QStringLiteral("-12"));
        EXPECT_EQ(f.value(QStringLiteral("rstSent")).toString(), QStringLiteral("-05"));
        EXPECT_EQ(f.value(QStringLiteral("mode")).toString(), QStringLiteral("FT8"));
        EXPECT_EQ(f.value(QStringLiteral("freq")).toString(), QStringLiteral("14.074.00"));
        EXPECT_EQ(f.value(QStringLiteral("comment")).toString(), QStringLiteral("O'Brien; DROP TABLE LOG1 --"));
        EXPECT_EQ(f.value(QStringLiteral("memo")).toString(), QStringLiteral("memo text"));
        EXPECT_EQ(m_editor.editorCall(), QStringLiteral("K1ABC"));
        EXPECT_EQ(m_editor.editorLocator(), QStringLiteral("FN42AB"));

        m_editor.GetComment(QString());
        EXPECT_EQ(field("comment"), QString());
    }
}

TEST_F(HostLogBridge, readsGiveAtMostNineCharacters)
{
    m_editor.GetCall(QStringLiteral("VP2E/W1ABC"));
    m_editor.GetCall(QStringLiteral("DL/K1ABC/P"));
    m_editor.GetCall(QStringLiteral("3D2/W1ABC/P"));
    EXPECT_EQ(field("call"), QStringLiteral("3D2/W1ABC/P"));
    EXPECT_EQ(m_editor.editorCall(), QStringLiteral("3D2/W1ABC"));
}

TEST_F(HostLogBridge, withTheEditorClosedNothingHappens)
{
    HostLogStore store(QStringLiteral("closed-editor"));
    ASSERT_TRUE(store.open(s_standIn->installPath() + QStringLiteral("db/logs.mdb")));
    const qint64 before = store.qsoCount(QStringLiteral("LOG1"));

    control(QStringLiteral("standin.closeEditor"));
    CurrentUserRegistry registry;
    SystemProcessTable processes;
    HostLog hostLog(registry, m_windows, processes);
    EXPECT_FALSE(hostLog.editorOpen());
    m_editor.GetCall(QStringLiteral("K1ABC"));
    m_editor.GetFreq(QStringLiteral("14.074"));
    m_editor.pressSave();
    EXPECT_EQ(m_editor.editorCall(), QString());
    EXPECT_EQ(m_editor.editorLocator(), QString());
    EXPECT_TRUE(m_editor.bandList().isEmpty());
    EXPECT_EQ(hostLog.logSelectorText(), QString());
    EXPECT_FALSE(HostLogMenu(m_windows).item({1, 25}).exists());
    EXPECT_TRUE(fields().isEmpty());
    EXPECT_EQ(store.qsoCount(QStringLiteral("LOG1")), before);

    control(QStringLiteral("standin.openEditor"));
    EXPECT_TRUE(hostLog.editorOpen());
    EXPECT_EQ(m_editor.editorCall(), QString());
}

TEST_F(HostLogBridge, pressSaveStoresTheQsoInTheCurrentLog)
{
    control(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Main")}});
    HostLogStore store(QStringLiteral("press-save"));
    ASSERT_TRUE(store.open(s_standIn->installPath() + QStringLiteral("db/logs.mdb")));
    const qint64 before = store.qsoCount(QStringLiteral("LOG1"));

    struct Case
    {
        const char *call, *freq, *band, *entity, *continent;
    };
    const Case cases[] = {
        {"KH6ABC", "14.074.00", "14", "KH6", "OC"},
        {"TA1AB", "7074.00", "7", "TA", "AS"},
        {"IT9ABC", "50.313", "50", "I", "EU"},
        {"DL1XYZ", "3.5", "3.5", "DL", "EU"},
    };
    for (const Case &c : cases) {
        m_editor.GetCall(QLatin1String(c.call));
        m_editor.GetLoc(QStringLiteral("BL01"));
        m_editor.GetRSTs(QStringLiteral("-10"));
        m_editor.GetRSTr(QStringLiteral("+02"));
        m_editor.GetMode(QStringLiteral("FT8"));
        m_editor.GetFreq(QLatin1String(c.freq));
        m_editor.GetComment(QStringLiteral("it's; fine"));
        m_editor.GetdxMemo(QStringLiteral("memo"));
        m_editor.pressSave();

        const QList<QsoRecord> last = store.lastQsos(QStringLiteral("LOG1"), 1);
        ASSERT_EQ(last.size(), 1);
        const QsoRecord &r = last.first();
        SCOPED_TRACE(c.call);
        EXPECT_EQ(r.callSign, QLatin1String(c.call));
        EXPECT_EQ(r.digiBand, QLatin1String(c.band));
        EXPECT_EQ(r.dxccPrefix, QLatin1String(c.entity));
        EXPECT_EQ(r.continent, QLatin1String(c.continent));
        EXPECT_TRUE(r.validDx);
        EXPECT_EQ(r.qsoMode, QStringLiteral("FT8"));
        EXPECT_EQ(r.rstSent, QStringLiteral("-10"));
        EXPECT_EQ(r.rstRcvd, QStringLiteral("+02"));
        EXPECT_EQ(r.grid, QStringLiteral("BL01"));
        EXPECT_EQ(r.comment, QStringLiteral("it's; fine"));
        EXPECT_EQ(r.memo, QStringLiteral("memo"));
        EXPECT_LE(qAbs(r.qsoDate.daysTo(QDateTime::currentDateTimeUtc().date())), 1) << "saved with today's UTC date";
        // The editor is cleared for the next QSO.
        EXPECT_EQ(m_editor.editorCall(), QString());
    }
    EXPECT_EQ(store.qsoCount(QStringLiteral("LOG1")), before + qint64(std::size(cases)));
}

TEST_F(HostLogBridge, hostLogFactsAndTheLogSelector)
{
    CurrentUserRegistry registry;
    SystemProcessTable processes;
    HostLog hostLog(registry, m_windows, processes);
    EXPECT_TRUE(hostLog.openRegistryKey());
    EXPECT_EQ(hostLog.installPath(), s_standIn->installPath());
    EXPECT_TRUE(QFile::exists(hostLog.databasePath()));
    EXPECT_TRUE(QFile::exists(hostLog.awardsPath()));
    EXPECT_TRUE(QFile::exists(hostLog.countryDataPath()));
    EXPECT_TRUE(QFile::exists(hostLog.uniqueCallsPath()));
    EXPECT_TRUE(QFile::exists(hostLog.lotwUsersPath()));
    EXPECT_TRUE(QFile::exists(hostLog.eqslMembersPath()));
    EXPECT_TRUE(hostLog.editorOpen());
    EXPECT_TRUE(hostLog.processRunning());

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("facts"));
    db.setDatabaseName(hostLog.databasePath());
    ASSERT_TRUE(db.open());
    EXPECT_EQ(HostLog::logTableOf(db, QStringLiteral("Main")), QStringLiteral("LOG1"));
    EXPECT_EQ(HostLog::logTableOf(db, QStringLiteral("main")), QStringLiteral("LOG1")) << "names compare without case";
    EXPECT_EQ(HostLog::logTableOf(db, QStringLiteral("O'Brien Field Day")), QStringLiteral("LOG4"));
    EXPECT_EQ(HostLog::logTableOf(db, QStringLiteral("x' OR '1'='1")), QString());
    db.close();

    control(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("O'Brien Field Day")}});
    EXPECT_EQ(hostLog.logSelectorText(), QStringLiteral("O'Brien Field Day"));
    EXPECT_EQ(hostLog.currentLogName(), QStringLiteral("O'Brien Field Day"));
    control(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Main")}});
    EXPECT_EQ(hostLog.logSelectorText(), QStringLiteral("Main"));
}

TEST_F(HostLogBridge, menuItemsFlipAsTheHandOverExpects)
{
    HostLogMenu menu(m_windows);
    CurrentUserRegistry registry;
    const HostLogMenu::Item on = menu.item({1, 0, 7, 1});
    const HostLogMenu::Item off = menu.item({1, 0, 7, 2});
    ASSERT_TRUE(on.exists());
    ASSERT_TRUE(off.exists());

    menu.invoke(off); // posted: the stand-in handles it after this call returns
    EXPECT_TRUE(eventually([&] { return menu.checked(off); }));
    EXPECT_FALSE(menu.checked(on));
    EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked")),
              std::optional<QString>(QStringLiteral("False")));
    menu.invoke(on);
    EXPECT_TRUE(eventually([&] { return menu.checked(on); }));
    EXPECT_FALSE(menu.checked(off));
    EXPECT_EQ(registry.readString(HostLog::EditorRegistryKey, QStringLiteral("OmniRigCAT_Checked")),
              std::optional<QString>(QStringLiteral("True")));

    // The standard interface switches the editor's layout; writes follow it.
    const HostLogMenu::Item standard = menu.item({1, 25});
    ASSERT_TRUE(standard.exists());
    const bool wasChecked = menu.checked(standard);
    menu.invoke(standard);
    EXPECT_TRUE(eventually([&] { return menu.checked(standard) != wasChecked; }));
    m_editor.GetCall(QStringLiteral("W9XYZ"));
    EXPECT_EQ(m_editor.editorCall(), QStringLiteral("W9XYZ"));
}

TEST_F(HostLogBridge, globalSetupClicksTurnOmniRigOff)
{
    HostLogMenu menu(m_windows);
    CurrentUserRegistry registry;
    const auto before = registry.readString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"));

    menu.invoke(menu.item({1, 6}));
    WindowSystem::Handle setup = 0;
    ASSERT_TRUE(eventually([&] { return (setup = m_windows.findWindow(HostLog::GlobalSetupClass)) != 0; }));
    const WindowSystem::Handle pages = m_windows.findChild(setup, 0, QStringLiteral("TRzPageControl"));
    ASSERT_NE(pages, 0u);
    m_windows.mouseDown(pages, 60, 239, WindowSystem::MK_LBUTTON);
    m_windows.mouseUp(pages, 60, 239, 0);
    const WindowSystem::Handle sheet = m_windows.findChild(pages, 0, QStringLiteral("TRzTabSheet"));
    const WindowSystem::Handle box = m_windows.findChild(sheet, 0, QStringLiteral("TCheckBox"), QStringLiteral("Omni-Rig"));
    ASSERT_NE(box, 0u);
    const QString text = m_windows.getText(box, 64);
    EXPECT_EQ(text, QStringLiteral("Omni-Rig"));
    m_windows.mouseDown(box, 0, 0, WindowSystem::MK_LBUTTON);
    m_windows.mouseUp(box, 0, 0, WindowSystem::MK_LBUTTON);
    const WindowSystem::Handle bar = m_windows.findChild(sheet, 0, QStringLiteral("TsToolBar"));
    ASSERT_NE(bar, 0u);
    m_windows.mouseDown(bar, 1, 3, WindowSystem::MK_LBUTTON, WindowSystem::Delivery::Post);
    m_windows.mouseUp(bar, 1, 3, 0, WindowSystem::Delivery::Post);
    EXPECT_TRUE(eventually([&] { return m_windows.findWindow(HostLog::GlobalSetupClass) == 0; }));
    const auto after = registry.readString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"));
    EXPECT_NE(after, before) << "the set-up's confirmation stored the changed check box";
}

TEST_F(HostLogBridge, bandListReadThroughTheEditorsPanels)
{
    for (bool standard : {true, false}) {
        setLayout(standard);
        const QStringList bands = m_editor.bandList();
        ASSERT_FALSE(bands.isEmpty());
        const QStringList expected = {QStringLiteral("1.8"), QStringLiteral("3.5"), QStringLiteral("5"),
                                      QStringLiteral("7"),   QStringLiteral("10"),  QStringLiteral("14"),
                                      QStringLiteral("18"),  QStringLiteral("21"),  QStringLiteral("24"),
                                      QStringLiteral("28"),  QStringLiteral("50"),  QStringLiteral("70"),
                                      QStringLiteral("144"), QStringLiteral("432")};
        EXPECT_EQ(bands.mid(0, expected.size()), expected);
    }
}

TEST_F(HostLogBridge, existingQsoEditorIsSeen)
{
    EXPECT_FALSE(m_editor.existingQsoEditorOpen());
    control(QStringLiteral("standin.openEditQso"));
    EXPECT_TRUE(m_editor.existingQsoEditorOpen());
    control(QStringLiteral("standin.closeEditQso"));
    EXPECT_FALSE(m_editor.existingQsoEditorOpen());
}
