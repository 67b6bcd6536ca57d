// The statistics and charts windows in the whole program (this process, offscreen),
// with the stand-in host log as a separate process on a generated sample folder:
// shown from the main window and from each other, following a log switch in the
// host log, storing their settings at the close; and, with ORVANTA_SCREENSHOT_DIR
// set, their screenshots.

#include "CurrentUserRegistry.h"
#include "HostLog.h"
#include "OrvantaProgram.h"
#include "ProgramLauncher.h"
#include "StandInHostLog.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "ProgramStatistics.h"
#include "TfrmChart.h"
#include "TfrmMain.h"
#include "TfrmWSJTMonitor.h"
#include "TfrmStats.h"
#include "ui_TfrmChart.h"
#include "ui_TfrmStats.h"
#include "WindowSocketClient.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QJsonObject>
#include <QChart>
#include <QPieSeries>
#include <QPieSlice>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// The program in this process with the stand-in host log on a sample folder; no
// decoder: the statistics do not need one.
class StatsRig
{
public:
    struct NoPrograms : ProgramLauncher
    {
        bool startDetached(const QString &, const QStringList &, const QString &, QString *) override { return true; }
    };

    explicit StatsRig(qint64 qsos = 10)
        : standIn(qsos)
    {
    }

    ~StatsRig()
    {
        if (program)
            program->mainWindow().close();
    }

    // Check with ASSERT_NO_FATAL_FAILURE.
    void startProgram()
    {
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("False"));
        ASSERT_TRUE(standIn.start()) << standIn.error().toStdString();
        QFile settings(folder.filePath(QStringLiteral("Orvanta.ini")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[TfrmMain]\r\ncbOmniRig_Checked=False\r\n");
        settings.close();
        OrvantaProgram::Options options;
        options.settingsPath = settings.fileName();
        options.messages = [this](bool, const QString &text) { messages << text; };
        program = std::make_unique<OrvantaProgram>(
            OrvantaProgram::Ports{&processes, &windows, &registry, &programs, nullptr}, options);
        QSignalSpy started(program.get(), &OrvantaProgram::startUpFinished);
        program->start();
        ASSERT_TRUE(started.wait(15000));
        ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    }

    template <typename Done>
    static bool waitFor(Done done, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QTest::qWait(10);
        }
        return true;
    }

    StandInHostLog standIn; // the runtime and configuration folders of this test first
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    NoPrograms programs;
    QTemporaryDir folder;
    QStringList messages;
    std::unique_ptr<OrvantaProgram> program;
};

// The sample's data as the test reads it, on a connection of its own.
class SampleQuery
{
public:
    explicit SampleQuery(const QString &install)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(install + QStringLiteral("db/logs.mdb"));
        db.open();
        QSqlQuery(db).exec(QStringLiteral("ATTACH DATABASE '%1' AS awards").arg(install + QStringLiteral("db/awards.mdb")));
    }
    ~SampleQuery() { QSqlDatabase::removeDatabase(Name); }

    qint64 number(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(Name));
        return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
    }

    // Entity and band pairs of the DXCC award worked in a log: the summary's "Wkd" sum.
    qint64 workedPairs(const char *table)
    {
        return number(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT DXCCPrefix, DigiBand FROM %1 WHERE ValidDX "
                                     "AND DXCCPrefix IN (SELECT AKey FROM awards.Diplom WHERE Awards = 1))")
                          .arg(QLatin1String(table)));
    }

    std::map<QString, qint64> modes(const char *table)
    {
        std::map<QString, qint64> counts;
        QSqlQuery q(QSqlDatabase::database(Name));
        q.exec(QStringLiteral("SELECT QSOMode, count(*) FROM %1 GROUP BY QSOMode").arg(QLatin1String(table)));
        while (q.next())
            counts[q.value(0).toString()] = q.value(1).toLongLong();
        return counts;
    }

private:
    static inline const QString Name = QStringLiteral("statistics-e2e-sample");
};

std::map<QString, qint64> pieOf(TfrmChart &chart)
{
    std::map<QString, qint64> counts;
    for (QPieSlice *s : chart.series().slices())
        counts[s->label().section(QLatin1Char(':'), 0, 0)] = qint64(s->value());
    return counts;
}

void choose(TfrmStats &stats, const char *award)
{
    QComboBox *selector = stats.form().DBLookupComboBox1;
    const int index = selector->findText(QLatin1String(award));
    ASSERT_GE(index, 0);
    selector->setCurrentIndex(index);
    emit selector->activated(index);
}

class StatisticsEndToEnd : public ::testing::Test, public StatsRig
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startProgram()); }
};

// The host log opens another log: the statistics are closed and asked again, the
// charts count the new log, also while their window is hidden.
TEST_F(StatisticsEndToEnd, statisticsAndChartsFollowALogSwitch)
{
    SampleQuery sample(standIn.installPath());
    program->mainWindow().findChild<QToolButton *>(QStringLiteral("RzToolButton1"))->click();
    TfrmStats &stats = program->statsWindow();
    ASSERT_TRUE(stats.isVisible());
    EXPECT_EQ(stats.windowTitle(), QStringLiteral("Statistics for log Main"));
    ASSERT_NO_FATAL_FAILURE(choose(stats, "DXCC Mixed"));
    ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stats.form().DBGridEh2->model()->columnCount(), 2 + 14) << "the editor's fourteen bands";
    EXPECT_EQ(stats.form().ListedLbl->text().toLongLong(),
              sample.number(QStringLiteral("SELECT count(*) FROM awards.Diplom WHERE Awards = 1")));
    EXPECT_EQ(stats.form().DBGridEh1Footer->model()->index(0, 1).data().toLongLong(), sample.workedPairs("LOG1"));

    stats.form().Button1->click();
    TfrmChart &chart = program->chartWindow();
    ASSERT_TRUE(chart.isVisible());
    EXPECT_EQ(pieOf(chart), sample.modes("LOG1"));
    chart.close();

    WindowSocketClient control;
    ASSERT_TRUE(control.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Portable")}})
                    .toBool());
    ASSERT_TRUE(waitFor([&] { return stats.windowTitle() == QLatin1String("Statistics for log Portable"); }, 15000));
    EXPECT_EQ(stats.form().DBGridEh2->model()->rowCount(), 0) << "the result sets are closed";
    EXPECT_EQ(stats.form().DBGridEh1->model()->rowCount(), 0);
    ASSERT_TRUE(waitFor([&] { return pieOf(chart) == sample.modes("LOG3"); }, 5000)) << "counted while hidden";
    chart.show();
    EXPECT_EQ(pieOf(chart), sample.modes("LOG3"));

    // Showing the statistics again asks the new log.
    stats.close();
    program->statistics().showStats();
    EXPECT_EQ(stats.form().DBGridEh1Footer->model()->index(0, 1).data().toLongLong(), sample.workedPairs("LOG3"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// A switch to a log whose table cannot be opened: the pie drops the old log's
// counts and says why, besides the error box.
TEST_F(StatisticsEndToEnd, chartsOfALogWhoseTableCannotBeOpenedAreEmptyAndSayWhy)
{
    SampleQuery sample(standIn.installPath());
    program->statistics().showChart();
    TfrmChart &chart = program->chartWindow();
    ASSERT_FALSE(pieOf(chart).empty());
    EXPECT_EQ(pieOf(chart), sample.modes("LOG1"));
    EXPECT_EQ(chart.series().chart()->title(), QString());

    ASSERT_EQ(sample.number(QStringLiteral("UPDATE Aconfig SET LogFileName = 'LOG_GONE' WHERE LogName = 'Portable'")),
              -1) << "an UPDATE gives no row";
    ASSERT_EQ(sample.number(QStringLiteral("SELECT count(*) FROM Aconfig WHERE LogFileName = 'LOG_GONE'")), 1);
    WindowSocketClient control;
    ASSERT_TRUE(control.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), QStringLiteral("Portable")}})
                    .toBool());
    ASSERT_TRUE(waitFor([&] { return !messages.isEmpty(); }, 15000));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("LOG_GONE"))) << messages.first().toStdString();
    EXPECT_TRUE(pieOf(chart).empty()) << "never the old log's counts";
    EXPECT_EQ(chart.series().chart()->title(), messages.first());
}

// The close writes the statistics' stored values and both windows' positions.
TEST_F(StatisticsEndToEnd, theCloseStoresSectionsTfrmStatsAndTfrmChart)
{
    program->statistics().showStats();
    TfrmStats &stats = program->statsWindow();
    stats.setBoxColour(2, 0x00123456);
    stats.form().NewDesign->setChecked(true);
    stats.form().cbeQSL->setChecked(false);
    program->statistics().showChart();
    program->chartWindow().move(140, 120);
    program->mainWindow().close();
    ASSERT_TRUE(waitFor([&] { return !program->mainWindow().isVisible(); }));

    QSettings ini(folder.filePath(QStringLiteral("Orvanta.ini")), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/Edit2_Color")).toString(), QString::number(0x00123456));
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/Edit1_Color")).toString(), QStringLiteral("7995391"));
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/NewDesign_Checked")).toString(), QStringLiteral("True"));
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/cbeQSL_Checked")).toString(), QStringLiteral("False"));
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/cbLoTW_Checked")).toString(), QStringLiteral("True"));
    // QSettings reads "l,t,r,b" as a list.
    EXPECT_EQ(ini.value(QStringLiteral("TfrmStats/NormPos")).toStringList().size(), 4);
    const QString chartAt = ini.value(QStringLiteral("TfrmChart/NormPos")).toStringList().join(QLatin1Char(','));
    EXPECT_TRUE(chartAt.startsWith(QLatin1String("140,120,"))) << chartAt.toStdString();
}

// Not a check: with ORVANTA_SCREENSHOT_DIR set, saves the statistics window in both
// designs (the DXCC award on a sample log) and the charts in each grouping (run under
// a real X server, e.g. xvfb-run, for true fonts).
TEST(StatisticsScreenshots, statisticsInBothDesignsAndEveryChart)
{
    const QString folder = qEnvironmentVariable("ORVANTA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ORVANTA_SCREENSHOT_DIR not set";
    auto *app = static_cast<QApplication *>(QCoreApplication::instance());
    app->setStyleSheet(TfrmMain::styleSheet());
    StatsRig rig(20000);
    ASSERT_NO_FATAL_FAILURE(rig.startProgram());
    rig.program->monitorWindow().hide();
    rig.program->mainWindow().hide();

    rig.program->statistics().showStats();
    TfrmStats &stats = rig.program->statsWindow();
    stats.move(40, 40);
    ASSERT_NO_FATAL_FAILURE(choose(stats, "DXCC Mixed"));
    // The digital modes of the log, from Germany on, where its entities lie thick.
    stats.form().clbMode->setChecked(QStringLiteral("FT8"), true);
    stats.form().clbMode->setChecked(QStringLiteral("FT4"), true);
    stats.form().btnRefresh->click();
    ASSERT_TRUE(rig.messages.isEmpty()) << rig.messages.join(QLatin1Char('\n')).toStdString();
    QTableView *grid = stats.form().DBGridEh2;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        if (grid->model()->index(r, 0).data().toString() == QLatin1String("DL")) {
            grid->setCurrentIndex(grid->model()->index(r, 0));
            grid->scrollTo(grid->model()->index(r, 0), QAbstractItemView::PositionAtTop);
            break;
        }
    }
    QTest::qWait(200);
    EXPECT_TRUE(stats.grab().save(QDir(folder).filePath(QStringLiteral("stats-classic.png"))));
    stats.form().NewDesign->click();
    QTest::qWait(200);
    EXPECT_TRUE(stats.grab().save(QDir(folder).filePath(QStringLiteral("stats-new-design.png"))));
    stats.form().NewDesign->click();

    stats.form().Button1->click();
    TfrmChart &chart = rig.program->chartWindow();
    const struct
    {
        QRadioButton *item;
        const char *file;
    } groupings[] = {
        {chart.form().rbMode, "chart-mode.png"},
        {chart.form().rbBand, "chart-band.png"},
        {chart.form().rbContinent, "chart-continent.png"},
    };
    for (const auto &g : groupings) {
        g.item->click();
        QTest::qWait(300);
        EXPECT_TRUE(chart.grab().save(QDir(folder).filePath(QLatin1String(g.file))));
    }
    app->setStyleSheet(QString());
}

} // namespace
