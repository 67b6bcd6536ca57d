// Every statement Orvanta runs on the host log's databases, run by the classes that
// run them on the stand-in's sample install folder, once directly with SQLite and
// once through ODBC (the SQLite3 driver, registered for this test only): each row
// of the table must give the same, non-empty results on both.

#include "AwardList.h"
#include "AwardQuery.h"
#include "AwardStatements.h"
#include "ChartGrouping.h"
#include "CountryResolver.h"
#include "CurrentUserRegistry.h"
#include "GridLookup.h"
#include "HostLog.h"
#include "LocalOdbcDriver.h"
#include "LogDatabase.h"
#include "LogLookups.h"
#include "LogTableView.h"
#include "LookupSettings.h"
#include "ModeList.h"
#include "SampleHostLog.h"
#include "SqlIdentifier.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "WkdGridMap.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Settings : LookupSettings
{
    bool date = false;
    bool cbDate() const override { return date; }
    QDate DateTimePicker1() const override { return QDate(2024, 1, 1); }
    bool cbLoTWRec() const override { return true; }
    bool cbeQSLRec() const override { return true; }
    bool cbPaper() const override { return false; }
};

// The sample install folder, made once: the stand-in's own generator, with a
// registry file of its own naming the folder.
class SampleFolder
{
public:
    SampleFolder()
    {
        SampleHostLog::Options options;
        options.folder = m_root.filePath(QStringLiteral("Lumbra"));
        options.qsoCount = 3000;
        options.registryFile = m_root.filePath(QStringLiteral("registry.json"));
        SampleHostLog sample(options);
        m_ok = sample.make();
        m_error = sample.lastError();
        m_registryFile = options.registryFile;
        m_install = QDir(options.folder).absolutePath() + QDir::separator();
        if (m_ok)
            m_ok = readProbes();
    }

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString registryFile() const { return m_registryFile; }
    QString logsPath() const { return m_install + QStringLiteral("db/logs.mdb"); }
    QString awardsPath() const { return m_install + QStringLiteral("db/awards.mdb"); }
    // Calls and grids of the main log, some in other letter case, and some not in it.
    const QStringList &calls() const { return m_calls; }
    const QStringList &grids() const { return m_grids; }
    const QStringList &fields() const { return m_fields; }

private:
    bool readProbes()
    {
        const QString name = QStringLiteral("statement-table-probes");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(logsPath());
            QSqlQuery q(db);
            ok = db.open() && q.exec(QStringLiteral("SELECT CallSign, Grid FROM LOG1 ORDER BY ID LIMIT 60"));
            int n = 0;
            while (ok && q.next()) {
                const QString call = q.value(0).toString(), grid = q.value(1).toString();
                m_calls << (++n % 3 == 0 ? call.toLower() : call);
                if (grid.size() >= 4) {
                    m_grids << (n % 4 == 0 ? grid.left(4).toLower() : grid.left(4));
                    m_fields << grid.left(2);
                }
            }
            m_error = q.lastError().text();
        }
        QSqlDatabase::removeDatabase(name);
        m_calls << QStringLiteral("ZZ9ZZZ") << QStringLiteral("DL0NONE") << QStringLiteral("JA1ZZZ");
        m_grids << QStringLiteral("AA00") << QStringLiteral("RR99");
        m_fields.removeDuplicates();
        m_fields << QStringLiteral("AA");
        return ok && m_calls.size() > 10 && m_grids.size() > 10;
    }

    QTemporaryDir m_root;
    QString m_install, m_registryFile, m_error;
    QStringList m_calls, m_grids, m_fields;
    bool m_ok = false;
};

SampleFolder &sample()
{
    static SampleFolder folder;
    return folder;
}

// The lookups opened as the program opens them, on the engine of the moment.
struct OpenLookups
{
    CurrentUserRegistry registry{sample().registryFile()};
    SystemWindowSystem windows;
    SystemProcessTable processes;
    HostLog hostLog{registry, windows, processes};
    Settings settings;
    CountryResolver countries;
    LogLookups lookups{settings};
    QString error = lookups.open(hostLog, countries);
};

QStringList findCalls(OpenLookups &o)
{
    QStringList out;
    for (const QString &call : sample().calls())
        for (const char *band : {"14", "7", "21"})
            for (const char *mode : {"FT8", "FT4", "CW"}) {
                const std::optional<int> code = o.lookups.FindCall(call, QLatin1String(band), QLatin1String(mode));
                out << QStringLiteral("%1 %2 %3: %4 %5")
                           .arg(call, QLatin1String(band), QLatin1String(mode))
                           .arg(code ? QString::number(*code) : QStringLiteral("failed"))
                           .arg(o.lookups.notConfirmed());
            }
    return out;
}

QStringList readAll(LogConnection &db, const QString &sql, const std::function<void(LogStatement &)> &bind)
{
    QString error;
    const std::unique_ptr<LogStatement> s = db.prepare(sql, &error);
    if (!s)
        return {QStringLiteral("prepare failed: ") + error};
    bind(*s);
    QStringList rows;
    LogStatement::Step step;
    while ((step = s->step()) == LogStatement::Step::Row)
        rows << s->columnText(0);
    if (step == LogStatement::Step::Failed)
        rows << QStringLiteral("failed: ") + s->lastError();
    s->reset();
    rows.sort();
    return rows;
}

using Runner = std::function<QStringList()>;

struct Row
{
    const char *name;
    Runner run;
};

const std::vector<Row> &statementTable()
{
    static const std::vector<Row> rows = {
        {"Aconfig: a log's table (log switch)",
         [] {
             QString error;
             std::unique_ptr<LogConnection> db =
                 LogDatabase::open(sample().logsPath(), LogConnection::Access::ReadOnly, &error);
             if (!db)
                 return QStringList{error};
             QSqlDatabase database = db->database();
             QStringList out;
             for (const QString &name : SampleHostLog::logNames() + QStringList{QStringLiteral("main"),
                                                                                 QStringLiteral("No such log")})
                 out << name + QStringLiteral(" -> ") + HostLog::logTableOf(database, name, &error) + error;
             return out;
         }},
        {"FindCall: entity and callsign statements, confirmations",
         [] {
             OpenLookups o;
             return o.error.isEmpty() ? findCalls(o) : QStringList{o.error};
         }},
        {"FindCall: entity worked since a date, after a log switch",
         [] {
             OpenLookups o;
             if (!o.error.isEmpty())
                 return QStringList{o.error};
             o.settings.date = true;
             QStringList out = findCalls(o);
             o.lookups.setCurrentLogName(QStringLiteral("Portable"));
             out << o.lookups.switchLog(QStringLiteral("Portable")) + o.lookups.openLogTable()
                     + o.lookups.currentLogTable();
             return out + findCalls(o);
         }},
        {"WkdGrid: a square worked in the mode",
         [] {
             OpenLookups o;
             if (!o.error.isEmpty())
                 return QStringList{o.error};
             GridLookup grid(o.lookups);
             QStringList out;
             for (const QString &loc : sample().grids())
                 for (const char *mode : {"FT8", "ft4", "CW"}) {
                     const std::optional<bool> isNew = grid.WkdGrid(loc, QLatin1String(mode));
                     out << loc + QLatin1Char(' ') + QLatin1String(mode) + QLatin1Char(' ')
                             + (isNew ? QString::number(*isNew) : QStringLiteral("failed"));
                 }
             return out;
         }},
        {"mode list",
         [] {
             QString error;
             std::unique_ptr<LogConnection> db =
                 LogDatabase::open(sample().logsPath(), LogConnection::Access::ReadOnly, &error);
             if (!db)
                 return QStringList{error};
             const QStringList modes = ModeList::read(db->database(), &error);
             return modes + QStringList{error};
         }},
        {"map: fields and squares, all and confirmed, whole map and a field, each index order",
         [] {
             QString error;
             std::unique_ptr<LogConnection> db =
                 LogDatabase::open(sample().logsPath(), LogConnection::Access::ReadWrite, &error);
             if (!db)
                 return QStringList{error};
             using Read = WkdGridMap::Read;
             QStringList out;
             for (const GridIndex::Order order :
                  {GridIndex::Order::None, GridIndex::Order::IgnoringCase, GridIndex::Order::CaseSensitive})
                 for (const Read read : {Read::WorkedFields, Read::ConfirmedFields, Read::WorkedSquares,
                                         Read::ConfirmedSquares, Read::ZoomWorked, Read::ZoomConfirmed})
                     for (const QString &field : sample().fields().mid(0, 4)) {
                         const QString sql =
                             WkdGridMap::statementText(read, QStringLiteral("\"LOG1\""), order, db->dialect());
                         // Bytes bound stay as they are until the run ends, as the map keeps them.
                         const bool zoom = read == Read::ZoomWorked || read == Read::ZoomConfirmed;
                         const QByteArray mode("FT8"), none(""), last("\xF4\x8F\xBF\xBF"), f = field.toUtf8(),
                             from = zoom ? f : none, to = f + last, pattern = GridLookup::likePrefix(field, db->dialect()).toUtf8();
                         out << QStringLiteral("%1 %2 %3:").arg(int(order)).arg(int(read)).arg(field)
                             << readAll(*db, sql, [&](LogStatement &s) {
                                    s.bind(":mode", mode);
                                    s.bind(":g", none);
                                    s.bind(":last", last);
                                    s.bind(":from", from);
                                    s.bind(":to", to);
                                    s.bind(":field", pattern);
                                });
                     }
             return out;
         }},
        {"award summary and cross table, every award of the list",
         [] {
             AwardList list;
             if (const QString error = list.open(sample().awardsPath()); !error.isEmpty())
                 return QStringList{error};
             const QStringList bands{QStringLiteral("7"), QStringLiteral("14"), QStringLiteral("21"),
                                     QStringLiteral("28")};
             AwardFilters filters;
             filters.cbPaper = true;
             filters.cbLoTW = true;
             filters.cbeQSL = false;
             QStringList out;
             for (const Award &award : list.awards()) {
                 AwardStatements::Run run;
                 run.logTable = QStringLiteral("LOG1");
                 run.fieldlog = award.Field;
                 run.awards = award.Id;
                 run.validdx = AwardStatements::baseCondition(AwardStatements::validLines(award.ValidDXCC), bands)
                     + AwardStatements::modeFilter({QStringLiteral("FT8"), QStringLiteral("CW")});
                 run.confirmation = AwardStatements::confirmationSum(filters);
                 run.band = bands;
                 AwardQuery query(sample().logsPath(), sample().awardsPath());
                 out << award.Description + QStringLiteral(": ") + query.run(run);
                 for (const SummaryRow &s : query.summary())
                     out << QStringLiteral("%1 %2 %3").arg(s.DigiBand).arg(s.CountQSO).arg(s.TotalCfm);
                 for (const QVariantList &row : query.crossTable().rows()) {
                     QStringList cells;
                     for (const QVariant &v : row)
                         cells << (v.isNull() ? QStringLiteral("-") : v.toString());
                     out << cells.join(QLatin1Char('|'));
                 }
             }
             return out;
         }},
        {"chart counts by mode, band and continent",
         [] {
             QString error;
             std::unique_ptr<LogConnection> db =
                 LogDatabase::open(sample().logsPath(), LogConnection::Access::ReadOnly, &error);
             if (!db)
                 return QStringList{error};
             LogTableView view;
             QStringList out{view.open(db->database(), QStringLiteral("LOG1"))};
             for (int g = 0; g < ChartGroupingCount; ++g)
                 for (const ValueCount &c : view.counts(ChartGrouping(g)))
                     out << QStringLiteral("%1 %2 %3").arg(g).arg(c.value).arg(c.count);
             return out;
         }},
    };
    return rows;
}

// Runs with ORVANTA_LOG_DATABASE set to the engine, as a user would set it.
QStringList runOn(const char *engine, const Runner &run)
{
    qputenv("ORVANTA_LOG_DATABASE", engine);
    QStringList result = run();
    qunsetenv("ORVANTA_LOG_DATABASE");
    return result;
}

class StatementTable : public ::testing::TestWithParam<std::size_t>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registerLocalOdbcDriver());
        ASSERT_TRUE(sample().ok()) << sample().error().toStdString();
    }
};

} // namespace

TEST_P(StatementTable, odbcGivesTheRowsOfTheDirectPath)
{
    const Row &row = statementTable().at(GetParam());
    SCOPED_TRACE(row.name);
    const QStringList direct = runOn("sqlite", row.run);
    const QStringList odbc = runOn("odbc", row.run);
    EXPECT_GT(direct.size(), 3) << direct.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(direct.join(QLatin1Char('\n')).contains(QLatin1String("failed")))
        << direct.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(direct.size(), odbc.size()) << "direct:\n" << direct.join(QLatin1Char('\n')).toStdString() << "\nodbc:\n" << odbc.mid(0, 100).join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < direct.size(); ++i)
        EXPECT_EQ(direct.at(i).toStdString(), odbc.at(i).toStdString()) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryStatement, StatementTable, ::testing::Range<std::size_t>(0, 8));

// The rows above really went through ODBC: the connection the engine setting gives.
TEST(StatementTableEngine, theSettingChoosesTheEngine)
{
    ASSERT_TRUE(registerLocalOdbcDriver());
    ASSERT_TRUE(sample().ok()) << sample().error().toStdString();
    for (const auto &[engine, driver] : {std::pair{"sqlite", "QSQLITE"}, std::pair{"odbc", "QODBC"}}) {
        qputenv("ORVANTA_LOG_DATABASE", engine);
        QString error;
        std::unique_ptr<LogConnection> db =
            LogDatabase::open(sample().logsPath(), LogConnection::Access::ReadOnly, &error);
        qunsetenv("ORVANTA_LOG_DATABASE");
        ASSERT_NE(db, nullptr) << error.toStdString();
        EXPECT_EQ(db->database().driverName(), QLatin1String(driver));
    }
}
