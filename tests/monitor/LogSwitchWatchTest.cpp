// The log switch watch against the stand-in host log, a separate process on a
// generated install folder; its current log is switched through its control
// requests, as a user would choose another log in its selector.

#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "Eventually.h"
#include "HostLog.h"
#include "LogLookups.h"
#include "LogSwitchSteps.h"
#include "LogSwitchWatch.h"
#include "LookupSettings.h"
#include "StandInHostLog.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "WindowSocketClient.h"

#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

struct Settings : LookupSettings
{
    bool cbDate() const override { return false; }
    QDate DateTimePicker1() const override { return {}; }
    bool cbLoTWRec() const override { return false; }
    bool cbeQSLRec() const override { return false; }
    bool cbPaper() const override { return false; }
};

// Notes each step with what the lookups hold at that moment.
struct NotedSteps : LogSwitchSteps
{
    explicit NotedSteps(const LogLookups &lookups)
        : lookups(lookups)
    {
    }
    void ClearGrid() override { noted << QStringLiteral("ClearGrid, log ") + lookups.currentLogName(); }
    void setInterfaceListener(bool active) override
    {
        noted << QStringLiteral("listener %1, table %2").arg(active ? "on" : "off", lookups.currentLogTable());
    }
    void setActivityCaption(const QString &caption) override { noted << QStringLiteral("Activity: ") + caption; }
    void resetStatistics(const QString &caption) override { noted << QStringLiteral("statistics: ") + caption; }
    void recountCharts() override { noted << QStringLiteral("charts recount"); }
    void closeCharts(const QString &reason) override
    {
        noted << (reason.isEmpty() ? QStringLiteral("charts closed without a reason") : QStringLiteral("charts closed"));
    }
    void showError(const QString &text) override { noted << QStringLiteral("error: ") + text; }

    const LogLookups &lookups;
    QStringList noted;
};

// A process table in which the host log does not run, whatever runs on the machine.
struct NoProcesses : ProcessTable
{
    QList<Entry> processes() const override { return {}; }
    bool terminate(qint64) override { return false; }
};

// The stand-in host log running on a generated folder, and the lookups and the
// watch over it, opened on its log "Main".
struct Session
{
    QString start()
    {
        if (!standIn.start())
            return QStringLiteral("the stand-in host log did not start");
        return lookups.open(hostLog, countries);
    }

    // The user chooses another log in the host log; true once its selector shows it.
    bool chooseInHostLog(const QString &name)
    {
        if (!control.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), name}}).toBool())
            return false;
        return eventually([&] { return hostLog.logSelectorText() == name; });
    }

    QString runOnDatabase(const QString &sql, const QVariantList &values)
    {
        QSqlQuery q(lookups.database());
        q.prepare(sql);
        for (const QVariant &v : values)
            q.addBindValue(v);
        return q.exec() ? QString() : q.lastError().text();
    }

    StandInHostLog standIn{30}; // sets the runtime and configuration folders first
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    HostLog hostLog{registry, windows, processes};
    WindowSocketClient control;
    Settings settings;
    CountryResolver countries;
    LogLookups lookups{settings};
    NotedSteps steps{lookups};
    LogSwitchWatch watch{hostLog, lookups, steps};
};

} // namespace

TEST(LogSwitchWatch, switchRunsItsStepsInOrderOnceForANewLog)
{
    Session s;
    const QString error = s.start();
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    ASSERT_EQ(s.lookups.currentLogName(), QStringLiteral("Main"));
    LogSwitchWatch &watch = s.watch;
    NotedSteps &steps = s.steps;
    LogLookups &lookups = s.lookups;

    watch.tick();
    EXPECT_TRUE(steps.noted.isEmpty()) << "the host log still shows the log opened at start";

    const QString name = QStringLiteral("O'Brien Field Day");
    ASSERT_TRUE(s.chooseInHostLog(name));
    watch.tick();
    const QStringList expected = {
        QStringLiteral("ClearGrid, log O'Brien Field Day"),
        QStringLiteral("listener off, table LOG1"),
        QStringLiteral("listener on, table LOG4"),
        QStringLiteral("Activity: Log O'Brien Field Day"),
        QStringLiteral("statistics: Statistics for log O'Brien Field Day"),
        QStringLiteral("charts recount"),
    };
    EXPECT_EQ(steps.noted, expected);

    // The lookups now answer from the new log: a QSO of it is worked.
    QSqlQuery q(lookups.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT CallSign, DigiBand, QSOMode FROM LOG4 WHERE DigiBand <> '' LIMIT 1")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(lookups.FindCall(q.value(0).toString(), q.value(1).toString(), q.value(2).toString()), 3);
    q.finish();

    steps.noted.clear();
    watch.tick();
    EXPECT_TRUE(steps.noted.isEmpty()) << "the same log is not switched to again";
}

TEST(LogSwitchWatch, waitsWhileTheHostLogOrItsEditorIsAway)
{
    Session s;
    const QString error = s.start();
    ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
    ASSERT_TRUE(s.chooseInHostLog(QStringLiteral("Portable")));

    NoProcesses none;
    HostLog notRunning(s.registry, s.windows, none);
    LogSwitchWatch blind(notRunning, s.lookups, s.steps);
    blind.tick();
    EXPECT_TRUE(s.steps.noted.isEmpty()) << "no host log process: nothing, even with its selector readable";

    s.control.call(QStringLiteral("standin.closeEditor"));
    ASSERT_TRUE(eventually([&] { return s.windows.findWindow(HostLog::EditorClass) == 0; }));
    s.watch.tick();
    EXPECT_TRUE(s.steps.noted.isEmpty()) << "no editor window: nothing";
    EXPECT_EQ(s.lookups.currentLogName(), QStringLiteral("Main"));

    s.control.call(QStringLiteral("standin.openEditor"));
    ASSERT_TRUE(eventually([&] { return s.hostLog.logSelectorText() == QStringLiteral("Portable"); }));
    s.watch.tick();
    EXPECT_EQ(s.steps.noted.size(), 6);
    EXPECT_EQ(s.steps.noted.value(2), QStringLiteral("listener on, table LOG3"));
}

// A failed step shows its error and skips the rest; the name stays, so the next
// tick does nothing; the listener stays off when the failure comes before it is on.
// The Activity window's caption names the current log in every case, and the charts
// drop the old log's counts before the error box shows.
TEST(LogSwitchWatch, failedStepSkipsTheRestAndIsNotTriedAgain)
{
    const struct
    {
        const char *why;
        QString sql;
        QVariantList values;
        QStringList stepsBeforeError;
        QString errorMentions;
        QString tableAfter;
        bool lookupsAnswer; // later lookups: from the old table, or failing
    } cases[] = {
        {"the Aconfig statement rejected",
         QStringLiteral("ALTER TABLE Aconfig RENAME TO AconfigGone"),
         {},
         {QStringLiteral("ClearGrid, log Contest 2025"), QStringLiteral("listener off, table LOG1"),
          QStringLiteral("Activity: Log Contest 2025"), QStringLiteral("charts closed")},
         QStringLiteral("Aconfig"),
         QStringLiteral("LOG1"),
         true},
        {"no Aconfig row names a table",
         QStringLiteral("DELETE FROM Aconfig WHERE LogName = ?"),
         {QStringLiteral("Contest 2025")},
         {QStringLiteral("ClearGrid, log Contest 2025"), QStringLiteral("listener off, table LOG1"),
          QStringLiteral("listener on, table "), QStringLiteral("Activity: Log Contest 2025"),
          QStringLiteral("statistics: Statistics for log Contest 2025"), QStringLiteral("charts closed")},
         QStringLiteral("Contest 2025"),
         QString(),
         false},
        {"the named table is not there",
         QStringLiteral("UPDATE Aconfig SET LogFileName = ? WHERE LogName = ?"),
         {QStringLiteral("LOG_GONE"), QStringLiteral("Contest 2025")},
         {QStringLiteral("ClearGrid, log Contest 2025"), QStringLiteral("listener off, table LOG1"),
          QStringLiteral("listener on, table LOG_GONE"), QStringLiteral("Activity: Log Contest 2025"),
          QStringLiteral("statistics: Statistics for log Contest 2025"), QStringLiteral("charts closed")},
         QStringLiteral("LOG_GONE"),
         QStringLiteral("LOG_GONE"),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        Session s;
        const QString error = s.start();
        ASSERT_TRUE(error.isEmpty()) << qPrintable(error);
        ASSERT_TRUE(s.chooseInHostLog(QStringLiteral("Contest 2025")));
        ASSERT_EQ(s.runOnDatabase(c.sql, c.values), QString());

        s.watch.tick();
        const QStringList &noted = s.steps.noted;
        ASSERT_EQ(noted.size(), c.stepsBeforeError.size() + 1) << qPrintable(noted.join(QLatin1Char('\n')));
        EXPECT_EQ(noted.mid(0, c.stepsBeforeError.size()), c.stepsBeforeError);
        EXPECT_TRUE(noted.last().startsWith(QStringLiteral("error: "))) << qPrintable(noted.last());
        EXPECT_TRUE(noted.last().contains(c.errorMentions)) << qPrintable(noted.last());
        EXPECT_EQ(s.lookups.currentLogName(), QStringLiteral("Contest 2025"));
        EXPECT_EQ(s.lookups.currentLogTable(), c.tableAfter);
        EXPECT_EQ(s.lookups.FindCall(QStringLiteral("DL1ABC"), QStringLiteral("14"), QStringLiteral("FT8")).has_value(),
                  c.lookupsAnswer);

        s.steps.noted.clear();
        s.watch.tick();
        EXPECT_TRUE(s.steps.noted.isEmpty()) << "the switch is not tried again";
    }
}
