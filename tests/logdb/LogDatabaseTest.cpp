// Connections to the host log's files, on real SQLite files made here, directly
// and through ODBC: what each access may do to a file, statements prepared and run
// with bound values, the column collations the map relies on, and the awards file
// reached by name.

#include "LocalOdbcDriver.h"
#include "LogDatabase.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Makes a file with the given statements on a connection of the test's own.
bool makeFile(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logdb-test-maker"));
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &sql : statements) {
            QSqlQuery q(db);
            if (!q.exec(sql)) {
                ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("logdb-test-maker"));
    return ok;
}

// The engines a test runs on: "sqlite" directly, "odbc" through the SQLite3 ODBC driver.
class LogDatabaseTest : public ::testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(registerLocalOdbcDriver());
        ASSERT_TRUE(dir.isValid());
        logs = dir.filePath(QStringLiteral("logs.mdb"));
        awards = dir.filePath(QStringLiteral("awards.mdb"));
        ASSERT_TRUE(makeFile(logs, {QStringLiteral("CREATE TABLE LOG1 (CallSign TEXT COLLATE NOCASE, Grid TEXT, "
                                                   "QSODate TEXT)"),
                                    QStringLiteral("INSERT INTO LOG1 VALUES ('K1ABC', 'FN42', '2024-03-01'), "
                                                   "('DL1XYZ', NULL, '2023-12-31')")}));
        ASSERT_TRUE(makeFile(awards, {QStringLiteral("CREATE TABLE Statistic (Id INTEGER, Description TEXT)"),
                                      QStringLiteral("INSERT INTO Statistic VALUES (7, 'DXCC Mixed')")}));
    }

    std::unique_ptr<LogConnection> open(const QString &path, LogConnection::Access access, QString *error)
    {
        return LogDatabase::open(path, access, LogDatabase::choiceFrom(QLatin1String(GetParam())), error);
    }

    QTemporaryDir dir;
    QString logs, awards;
};

} // namespace

TEST_P(LogDatabaseTest, aMissingFileIsAnErrorAndNeverANewDatabase)
{
    for (const auto access : {LogConnection::Access::ReadWrite, LogConnection::Access::ReadOnly}) {
        const QString missing = dir.filePath(QStringLiteral("db/none.mdb"));
        QString error;
        EXPECT_EQ(open(missing, access, &error), nullptr);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(missing));
    }
}

TEST_P(LogDatabaseTest, readOnlyChangesNothingAndReadWriteDoes)
{
    QString error;
    std::unique_ptr<LogConnection> reading = open(logs, LogConnection::Access::ReadOnly, &error);
    ASSERT_NE(reading, nullptr) << error.toStdString();
    QSqlQuery change(reading->database());
    EXPECT_FALSE(change.exec(QStringLiteral("DELETE FROM LOG1")));
    change.finish();

    std::unique_ptr<LogConnection> writing = open(logs, LogConnection::Access::ReadWrite, &error);
    ASSERT_NE(writing, nullptr) << error.toStdString();
    QSqlQuery insert(writing->database());
    EXPECT_TRUE(insert.exec(QStringLiteral("INSERT INTO LOG1 VALUES ('JA1AAA', 'PM95', '2024-05-05')")));
    QSqlQuery count(reading->database());
    ASSERT_TRUE(count.exec(QStringLiteral("SELECT count(*) FROM LOG1")) && count.next());
    EXPECT_EQ(count.value(0).toInt(), 3) << "the other connection sees the saved row";
}

// Values are bound, never written into the text: a quote is only a character, a
// date compares as the log stores it, and the statement runs again and again.
TEST_P(LogDatabaseTest, preparedStatementsRunWithBoundValues)
{
    QString error;
    std::unique_ptr<LogConnection> db = open(logs, LogConnection::Access::ReadWrite, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    std::unique_ptr<LogStatement> worked =
        db->prepare(QStringLiteral("SELECT Grid FROM LOG1 WHERE CallSign = :call AND QSODate >= :date"), &error);
    ASSERT_NE(worked, nullptr) << error.toStdString();
    const struct
    {
        const char *call;
        QDate since;
        std::optional<bool> found;
    } cases[] = {
        {"k1abc", QDate(2024, 1, 1), true},       // the column ignores letter case
        {"K1ABC", QDate(2024, 3, 2), false},      // too early
        {"DL1XYZ", QDate(2023, 1, 1), false},     // a row, but its first column is NULL
        {"K1ABC' OR 'x'='x", QDate(2000, 1, 1), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_TRUE(worked->bind(":call", QString::fromLatin1(c.call)));
        EXPECT_TRUE(worked->bind(":date", c.since));
        EXPECT_EQ(worked->findsRow(), c.found);
    }
    EXPECT_FALSE(worked->bind(":none", QStringLiteral("x"))) << "a name the statement lacks";

    EXPECT_EQ(db->prepare(QStringLiteral("SELECT Nothing FROM LOG1"), &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("Nothing"))) << error.toStdString();
}

TEST_P(LogDatabaseTest, columnCollationsAsTheTableDeclaresThem)
{
    QString error;
    std::unique_ptr<LogConnection> db = open(logs, LogConnection::Access::ReadOnly, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_EQ(db->columnCollation(QStringLiteral("LOG1"), QStringLiteral("CallSign")), QStringLiteral("NOCASE"));
    EXPECT_EQ(db->columnCollation(QStringLiteral("LOG1"), QStringLiteral("Grid")), QStringLiteral("BINARY"));
    EXPECT_EQ(db->columnCollation(QStringLiteral("LOG9"), QStringLiteral("Grid")), QString());
}

TEST_P(LogDatabaseTest, theAwardsFileIsReachedUnderItsSchemaName)
{
    QString error;
    std::unique_ptr<LogConnection> db = open(logs, LogConnection::Access::ReadOnly, &error);
    ASSERT_NE(db, nullptr) << error.toStdString();
    EXPECT_EQ(db->attach(awards, QStringLiteral("databaseawards")), QString());
    QSqlQuery q(db->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Description FROM databaseawards.Statistic")) && q.next())
        << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("DXCC Mixed"));
    q.finish();

    EXPECT_FALSE(db->attach(dir.filePath(QStringLiteral("gone.mdb")), QStringLiteral("other")).isEmpty());
    EXPECT_FALSE(db->attach(awards, QStringLiteral("x; DROP TABLE LOG1")).isEmpty()) << "no schema name but a plain one";
}

INSTANTIATE_TEST_SUITE_P(Engines, LogDatabaseTest, ::testing::Values("sqlite", "odbc"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
