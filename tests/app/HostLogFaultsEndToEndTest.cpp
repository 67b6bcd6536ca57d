// The host log failing under the program: its editor closed, or the whole program
// killed, in the middle of a QSO transfer; its database locked for seconds; its
// current log's table gone. The program in this process (offscreen) over real
// loopback UDP, the stand-in host log as a separate process.

#include "DatagramBuilder.h"
#include "ProgramRig.h"
#include "TfrmWSJTMonitor.h"
#include "WindowSocketClient.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class HostLogFaults : public ::testing::Test, public ProgramRig
{
protected:
    QJsonArray rows() { return control.call(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), 1000}}).toArray(); }
    // Saved QSOs with this call in the current log, and the comment of the newest.
    int savedWith(const QString &call, QString *comment = nullptr)
    {
        int n = 0;
        for (const QJsonValue &row : rows()) {
            if (row.toObject().value(QStringLiteral("callSign")).toString() != call)
                continue;
            if (n++ == 0 && comment)
                *comment = row.toObject().value(QStringLiteral("comment")).toString();
        }
        return n;
    }
    QJsonObject fields() { return control.call(QStringLiteral("standin.fields")).toObject(); }

    static QByteArray logged(const char *call, const char *comment, const char *grid = "FN42")
    {
        Datagrams::QsoFields qso;
        qso.dxCall = QLatin1String(call);
        qso.dxGrid = QLatin1String(grid);
        qso.comment = QLatin1String(comment);
        return Datagrams::qsoLogged(qso);
    }

    // After a transfer that was cut short: nothing of it is saved or left in the
    // editor, and the next logged QSO is saved once, with nothing of the other.
    void nothingHalfWritten(const char *cutCall)
    {
        EXPECT_EQ(savedWith(QLatin1String(cutCall)), 0);
        const QJsonObject now = fields();
        EXPECT_TRUE(now.value(QStringLiteral("comment")).toString().isEmpty()) << "left over in the editor";
        EXPECT_TRUE(now.value(QStringLiteral("locator")).toString().isEmpty()) << "left over in the editor";

        handle({logged("K2NEXT", "", "")});
        QString comment = QStringLiteral("<none>");
        ASSERT_TRUE(waitFor([&] { return savedWith(QStringLiteral("K2NEXT"), &comment) == 1; }, 10000));
        EXPECT_TRUE(comment.isEmpty()) << comment.toStdString();
        QTest::qWait(1500);
        EXPECT_EQ(savedWith(QStringLiteral("K2NEXT")), 1);
        EXPECT_EQ(savedWith(QLatin1String(cutCall)), 0);
    }

    TfrmWSJTMonitor &monitor() { return program->monitorWindow(); }
    QStringList shownCells()
    {
        QStringList cells;
        for (int i = 0; i < monitor().board().nextCell(); ++i)
            cells << monitor().cellLabel(i)->text().trimmed();
        return cells;
    }

    WindowSocketClient control;
};

} // namespace

// The editor closed and opened again while the transfer waits for it: the QSO is
// not saved, and nothing of it is written into the new editor.
TEST_F(HostLogFaults, editorClosedDuringATransfer)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QString()));
    QTimer::singleShot(300, [&] { control.call(QStringLiteral("standin.closeEditor")); });
    QTimer::singleShot(600, [&] { control.call(QStringLiteral("standin.openEditor")); });
    handle({logged("K1CUT", "cut short")});
    ASSERT_TRUE(fields().value(QStringLiteral("call")).isString()) << "the editor is open again";
    nothingHalfWritten("K1CUT");
}

// The host log killed while the transfer waits, and started again: no crash,
// nothing saved twice or half, and the next QSO goes in once.
TEST_F(HostLogFaults, hostLogKilledDuringATransfer)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QString()));
    QTimer::singleShot(200, [&] {
        standIn.process().kill();
        standIn.process().waitForFinished(3000);
        ASSERT_TRUE(standIn.start()) << "the host log starts again";
    });
    handle({logged("K1KILL", "cut short")});
    ASSERT_TRUE(waitFor([&] { return fields().value(QStringLiteral("call")).isString(); }, 15000));
    nothingHalfWritten("K1KILL");
    // The program itself still answers.
    handle({Datagrams::heartbeat(), Datagrams::status()});
}

// The host log holds its database locked for five seconds: the windows stay
// responsive, stations heard meanwhile are left out (their lookups fail), and
// those heard after the lock are shown.
TEST_F(HostLogFaults, databaseLockedForFiveSeconds)
{
    // The classic journal, where the host log's lock keeps readers out.
    qputenv("LUMBRA_JOURNAL_MODE", "delete");
    const auto unset = qScopeGuard([] { qunsetenv("LUMBRA_JOURNAL_MODE"); });
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n")));
    handle({Datagrams::decode(QStringLiteral("CQ DL1BEF JO62"))});
    ASSERT_EQ(shownCells(), QStringList{QStringLiteral("DL1BEF")});

    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    QTimer ui;
    QObject::connect(&ui, &QTimer::timeout, [&] { longestGap = qMax(longestGap, sinceTick.restart()); });
    ASSERT_TRUE(control.call(QStringLiteral("standin.lockDatabase"), {{QStringLiteral("ms"), 5000}}).toBool());
    QElapsedTimer locked;
    locked.start();
    sinceTick.start();
    ui.start(10);
    int during = 0;
    while (locked.elapsed() < 4500) {
        handle({Datagrams::decode(QStringLiteral("CQ JA%1LCK PM95").arg(during % 10))});
        ++during;
        QTest::qWait(200);
    }
    EXPECT_GE(during, 5) << "decodes came during the lock";
    EXPECT_LT(longestGap, 1000) << "the windows were held while the database was locked";
    EXPECT_EQ(shownCells(), QStringList{QStringLiteral("DL1BEF")}) << "stations during the lock are left out";

    QTest::qWait(int(qMax<qint64>(0, 5300 - locked.elapsed())));
    handle({Datagrams::decode(QStringLiteral("CQ ZS6AFT KG33"))});
    EXPECT_EQ(shownCells(), (QStringList{QStringLiteral("DL1BEF"), QStringLiteral("ZS6AFT")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The current log's table disappears while the program runs (and comes back):
// stations heard meanwhile are left out without a message, no crash, and the
// lookups work again once the table is there.
TEST_F(HostLogFaults, currentLogTableMissing)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n")));
    handle({Datagrams::decode(QStringLiteral("CQ DL1BEF JO62"))});
    ASSERT_EQ(shownCells(), QStringList{QStringLiteral("DL1BEF")});

    const QString table = control.call(QStringLiteral("standin.state")).toObject().value(QStringLiteral("table")).toString();
    ASSERT_FALSE(table.isEmpty());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("faults"));
        db.setDatabaseName(standIn.installPath() + QStringLiteral("db/logs.mdb"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO gone_for_now").arg(table)));
        handle({Datagrams::decode(QStringLiteral("CQ JA1GON PM95"))});
        EXPECT_EQ(shownCells(), QStringList{QStringLiteral("DL1BEF")});
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE gone_for_now RENAME TO \"%1\"").arg(table)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("faults"));
    handle({Datagrams::decode(QStringLiteral("CQ ZS6BAK KG33"))});
    EXPECT_EQ(shownCells(), (QStringList{QStringLiteral("DL1BEF"), QStringLiteral("ZS6BAK")}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}
