// The ODBC path's own cases, on real SQLite files through the SQLite3 ODBC driver
// registered for this test: named values made positional, the connection strings,
// and the failures ODBC adds (no driver, a file the host log holds locked, a file
// that is not there), each with a message that says what is wrong and nothing
// written to the file.

#include "LocalOdbcDriver.h"
#include "LogDatabase.h"
#include "OdbcConnection.h"
#include "OdbcStatement.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class OdbcConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registerLocalOdbcDriver());
        ASSERT_TRUE(dir.isValid());
        logs = dir.filePath(QStringLiteral("logs.mdb"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), holderName);
            db.setDatabaseName(logs);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE LOG1 (CallSign TEXT COLLATE NOCASE, Grid TEXT)")));
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO LOG1 VALUES ('K1ABC', 'FN42'), ('DL1XYZ', 'JO62')")));
        }
        before = contents(logs);
        ASSERT_FALSE(before.isEmpty());
    }

    void TearDown() override
    {
        {
            QSqlDatabase db = QSqlDatabase::database(holderName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(holderName);
    }

    const QString holderName = QStringLiteral("odbc-test-holder");
    QTemporaryDir dir;
    QString logs;
    QByteArray before;
};

} // namespace

TEST(OdbcStatementText, namedValuesBecomePositionalOutsideQuotes)
{
    const struct
    {
        const char *sql, *positional;
        QByteArrayList names;
    } cases[] = {
        {"SELECT a FROM t WHERE b = :band AND c = :call OR d = :band", "SELECT a FROM t WHERE b = ? AND c = ? OR d = ?",
         {":band", ":call", ":band"}},
        {"SELECT ':x', \":y\", [:z] FROM t WHERE w = :w", "SELECT ':x', \":y\", [:z] FROM t WHERE w = ?", {":w"}},
        {"SELECT 'it''s :q' FROM t WHERE a = ? AND b=:b", "SELECT 'it''s :q' FROM t WHERE a = ? AND b=?", {"", ":b"}},
        {"SELECT a FROM t WHERE Grid LIKE :loc ESCAPE '\\'", "SELECT a FROM t WHERE Grid LIKE ? ESCAPE '\\'", {":loc"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        QByteArrayList names;
        EXPECT_EQ(OdbcStatement::positional(QLatin1String(c.sql), &names).toStdString(), std::string(c.positional));
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(OdbcConnectionTest, aValueBoundByNameGoesToEveryPlaceOfTheName)
{
    QString error;
    std::unique_ptr<OdbcConnection> db =
        OdbcConnection::open(logs, LogConnection::Access::ReadOnly, {QStringLiteral("SQLite3")}, 500, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    std::unique_ptr<LogStatement> s =
        db->prepare(QStringLiteral("SELECT Grid FROM LOG1 WHERE CallSign = :call AND Grid <> :call AND Grid = :grid"),
                    &error);
    ASSERT_NE(s, nullptr) << error.toStdString();
    EXPECT_TRUE(s->bind(":call", QStringLiteral("dl1xyz")));
    EXPECT_TRUE(s->bind(":grid", QByteArray("JO62")));
    EXPECT_EQ(s->findsRow(), true);
    EXPECT_TRUE(s->bind(":call", QStringLiteral("K1ABC")));
    EXPECT_TRUE(s->bind(":grid", QByteArray("JO62")));
    EXPECT_EQ(s->findsRow(), false) << "the other call's grid";
    // The column names are there before the first row is taken.
    EXPECT_TRUE(s->bind(":call", QStringLiteral("K1ABC")));
    EXPECT_TRUE(s->bind(":grid", QByteArray("FN42")));
    EXPECT_EQ(s->columnIndex("grid"), 0);
    ASSERT_EQ(s->step(), LogStatement::Step::Row);
    EXPECT_EQ(s->columnText(0), QStringLiteral("FN42"));
    EXPECT_EQ(s->columnUtf8(0), QByteArrayView("FN42"));
    EXPECT_EQ(s->step(), LogStatement::Step::Done);
    s->reset();
}

TEST_F(OdbcConnectionTest, connectionStringsForTheAccessAndTheSqliteDrivers)
{
    using A = LogConnection::Access;
    EXPECT_EQ(OdbcConnection::connectionString(QStringLiteral("Microsoft Access Driver (*.mdb, *.accdb)"),
                                               QStringLiteral("/opt/Lumbra/db/logs.mdb"), A::ReadOnly, 2000),
              QStringLiteral("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=/opt/Lumbra/db/logs.mdb;ReadOnly=1"));
    EXPECT_EQ(OdbcConnection::connectionString(QStringLiteral("Microsoft Access Driver (*.mdb)"),
                                               QStringLiteral("/opt/Lumbra;old/db/logs.mdb"), A::ReadWrite, 2000),
              QStringLiteral("Driver={Microsoft Access Driver (*.mdb)};DBQ={/opt/Lumbra;old/db/logs.mdb};ReadOnly=0"));
    EXPECT_EQ(OdbcConnection::connectionString(QStringLiteral("SQLite3"), QStringLiteral("/opt/Lumbra/db/logs.mdb"),
                                               A::ReadWrite, 750),
              QStringLiteral("Driver={SQLite3};Database=file:///opt/Lumbra/db/logs.mdb?mode=rw;NoCreat=1;StepAPI=1;Timeout=750"));
    EXPECT_EQ(OdbcConnection::connectionString(QStringLiteral("SQLite3"), QStringLiteral("/opt/Lumbra 3/logs.mdb"),
                                               A::ReadOnly, 750),
              QStringLiteral("Driver={SQLite3};Database=file:///opt/Lumbra%203/logs.mdb?mode=ro;NoCreat=1;StepAPI=1;Timeout=750"));
    EXPECT_EQ(OdbcConnection::engineOf(QStringLiteral("Microsoft Access Driver (*.mdb)")), SqlDialect::Engine::Jet);
    EXPECT_EQ(OdbcConnection::engineOf(QStringLiteral("SQLite3")), SqlDialect::Engine::Sqlite);
}

TEST_F(OdbcConnectionTest, noDriverSaysWhatToInstallAndWritesNothing)
{
    QString error;
    EXPECT_EQ(LogDatabase::open(logs, LogConnection::Access::ReadWrite,
                                LogDatabase::choiceFrom(QStringLiteral("odbc:Orvanta Missing Driver")), &error),
              nullptr);
    EXPECT_TRUE(error.contains(QLatin1String("No ODBC driver"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("Orvanta Missing Driver"))) << error.toStdString();
    EXPECT_TRUE(error.contains(LogDatabase::odbcDriverHelp())) << error.toStdString();
    EXPECT_EQ(contents(logs), before);
}

TEST_F(OdbcConnectionTest, aFileTheHostLogHoldsLockedIsToldAsLockedAndLeftAlone)
{
    QSqlDatabase holder = QSqlDatabase::database(holderName);
    QSqlQuery lock(holder);
    ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << lock.lastError().text().toStdString();
    QString error;
    for (const auto access : {LogConnection::Access::ReadWrite, LogConnection::Access::ReadOnly}) {
        EXPECT_EQ(OdbcConnection::open(logs, access, {QStringLiteral("SQLite3")}, 100, &error), nullptr);
        EXPECT_TRUE(error.contains(QLatin1String("is locked by another program"))) << error.toStdString();
        EXPECT_TRUE(error.contains(logs)) << error.toStdString();
    }
    ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(contents(logs), before);
    EXPECT_NE(OdbcConnection::open(logs, LogConnection::Access::ReadOnly, {QStringLiteral("SQLite3")}, 100, &error),
              nullptr)
        << "free again: " << error.toStdString();
}

TEST_F(OdbcConnectionTest, aMissingFileIsToldByItsPathAndNeverMade)
{
    for (const QString &missing : {dir.filePath(QStringLiteral("gone.mdb")), dir.filePath(QStringLiteral("db/logs.mdb"))}) {
        QString error;
        EXPECT_EQ(OdbcConnection::open(missing, LogConnection::Access::ReadWrite, {QStringLiteral("SQLite3")}, 100,
                                       &error),
                  nullptr);
        EXPECT_TRUE(error.contains(QLatin1String("is not there"))) << error.toStdString();
        EXPECT_TRUE(error.contains(missing)) << error.toStdString();
        EXPECT_FALSE(QFile::exists(missing));
    }
    QString error;
    std::unique_ptr<OdbcConnection> db =
        OdbcConnection::open(logs, LogConnection::Access::ReadOnly, {QStringLiteral("SQLite3")}, 100, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_TRUE(db->attach(dir.filePath(QStringLiteral("awards.mdb")), QStringLiteral("awards")).contains(
        QLatin1String("is not there")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("awards.mdb"))));
}
