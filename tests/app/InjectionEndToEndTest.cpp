// Hostile texts everywhere text comes from outside: in every text field of every
// datagram type, and in the host log's log names, modes and band texts. No
// statement the program runs on the log database changes (SQLite's own trace of
// every statement run on the program's connection), and every text lands in the
// host log, or is shown, as it was sent. The program in this process (offscreen)
// over real loopback UDP, the stand-in host log as a separate process.

#include "DatagramBuilder.h"
#include "HostLogStore.h"
#include "LogLookups.h"
#include "ProgramRig.h"
#include "QsoRecord.h"
#include "SqliteStatement.h"
#include "TextTrim.h"
#include "TfrmWSJTMonitor.h"
#include "WindowSocketClient.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

struct Hostile
{
    const char *what;
    QByteArray bytes; // as they travel in a datagram (UTF-8, or not)
};

QList<Hostile> corpus()
{
    QByteArray tenThousand = "K1'" + QByteArray(9994, 'W') + "; --";
    return {
        {"a quote", "O'Brien"},
        {"a statement ended and commented out", "x'); DROP TABLE Aconfig; --"},
        {"double quotes and a block comment", "\" OR \"\"=\" /* c */ #"},
        {"LIKE's wild cards", "%_%"},
        {"control characters", "A\x01" "B\tC\x7f" "D\x1b[0m"},
        {"10 000 characters", tenThousand},
        {"bytes that are no UTF-8", "K\xC3\x28\xFF\xFE" "1"},
    };
}

// A text field holding these bytes exactly.
DatagramBuilder &text(DatagramBuilder &d, const QByteArray &bytes)
{
    return d.u32(quint32(bytes.size())).raw(bytes);
}

// The text fields of each type, WSJT-X's layout, in their order.
QByteArray heartbeat(const QList<QByteArray> &f) // Id, Version, Revision
{
    DatagramBuilder d(0);
    text(d, f[0]).u32(3);
    text(text(d, f[1]), f[2]);
    return d;
}
QByteArray status(const QList<QByteArray> &f) // Id, Mode, DX call, Report, Tx mode, DE call, DE grid,
{                                             // DX grid, Sub-mode, Configuration, Tx message
    DatagramBuilder d(1);
    text(d, f[0]).u64(14074000);
    text(text(text(text(d, f[1]), f[2]), f[3]), f[4]).boolean(false).boolean(false).boolean(false).u32(1500).u32(1500);
    text(text(text(d, f[5]), f[6]), f[7]).boolean(false);
    text(d, f[8]).boolean(false).u8(0).u32(0xFFFFFFFF).u32(0xFFFFFFFF);
    text(text(d, f[9]), f[10]);
    return d;
}
QByteArray decode(const QList<QByteArray> &f) // Id, Mode, Message
{
    DatagramBuilder d(2);
    text(d, f[0]).boolean(true).u32(45015000).i32(-12).dbl(0.2).u32(1234);
    text(text(d, f[1]), f[2]).boolean(false).boolean(false);
    return d;
}
QByteArray clear(const QByteArray &t)
{
    DatagramBuilder d(3);
    text(d, t).u8(0);
    return d;
}
// Id, DX call, DX grid, Mode, Report sent, Report received, Tx power, Comments, Name,
// Operator call, My call, My grid, Exchange sent, Exchange received, Propagation mode.
QByteArray qsoLogged(const QList<QByteArray> &f)
{
    DatagramBuilder d(5);
    text(d, f[0]).dateTime(2460000, 3600000, 1);
    text(text(d, f[1]), f[2]).u64(14074350);
    text(text(text(text(text(d, f[3]), f[4]), f[5]), f[6]), f[7]);
    text(d, f[8]).dateTime(2460000, 3500000, 1);
    text(text(text(text(text(text(d, f[9]), f[10]), f[11]), f[12]), f[13]), f[14]);
    return d;
}
QByteArray close(const QByteArray &t)
{
    DatagramBuilder d(6);
    text(d, t);
    return d;
}

// The text in every one of count fields, as many datagrams as needed: a datagram
// holds at most 64 kB, so a long text fills a few fields of each, the others hold
// a plain word.
QList<QList<QByteArray>> everyField(const QByteArray &t, int count, const QByteArray &plain = "K1FIL")
{
    const int perDatagram = qMax(1, int(50000 / qMax<qsizetype>(1, t.size())));
    QList<QList<QByteArray>> datagrams;
    for (int first = 0; first < count; first += perDatagram) {
        QList<QByteArray> fields(count, plain);
        for (int i = first; i < qMin(count, first + perDatagram); ++i)
            fields[i] = t;
        datagrams << fields;
    }
    return datagrams;
}

// Every statement run on the program's log connection, in its text as prepared
// (values bound to it are not part of it).
// Each log has a table of its own, whose name (a plain identifier from the host
// log's Aconfig, quoted) is the one part that differs between logs.
struct StatementTrace
{
    static int note(unsigned, void *self, void *statement, void *)
    {
        static const QRegularExpression table(QStringLiteral("FROM \"[A-Za-z_][A-Za-z0-9_]*\""));
        QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        sql.replace(table, QStringLiteral("FROM \"<log table>\""));
        static_cast<StatementTrace *>(self)->texts.insert(sql.toUtf8());
        return 0;
    }
    QSet<QByteArray> texts;
};

class Injection : public ::testing::Test, public ProgramRig
{
protected:
    void TearDown() override
    {
        if (m_handle)
            sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
    }

    void trace(StatementTrace &into)
    {
        QString error;
        m_handle = SqliteStatement::handleOf(program->lookups().database(), &error);
        ASSERT_NE(m_handle, nullptr) << error.toStdString();
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &StatementTrace::note, &into);
    }

    TfrmWSJTMonitor &monitor() { return program->monitorWindow(); }
    QString lastCell()
    {
        const int n = monitor().board().nextCell();
        return n > 0 ? monitor().cellLabel(n - 1)->text() : QString();
    }
    quint32 lastColour() { return monitor().board().cell(qMax(0, monitor().board().nextCell() - 1)).textColour; }

    void switchLog(const QString &name)
    {
        control.call(QStringLiteral("standin.switchLog"), {{QStringLiteral("name"), name}});
        ASSERT_TRUE(waitFor([&] { return monitor().windowTitle() == QStringLiteral("Log ") + name.left(19); }, 5000))
            << monitor().windowTitle().toStdString();
    }

    QJsonObject newest()
    {
        return control.call(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), 1}}).toArray().first().toObject();
    }

    WindowSocketClient control;
    sqlite3 *m_handle = nullptr;
};

constexpr quint32 Fuchsia = 16711935;

} // namespace

TEST_F(Injection, hostileTextsChangeNoStatementAndLandAsSent)
{
    // The host log's own hostile texts: modes and bands of saved QSOs, log names.
    const QStringList logNames = {QStringLiteral("O'Brien %_"), QStringLiteral("x'); DROP TABLE x--"),
                                  QStringLiteral("A;\"B\" /*C*/")};
    {
        HostLogStore store(QStringLiteral("injection"));
        ASSERT_TRUE(store.open(standIn.installPath() + QStringLiteral("db/logs.mdb")));
        const QString main = store.logTable(QStringLiteral("Main"));
        // The Falklands, worked only in these two QSOs.
        QsoRecord mode;
        mode.callSign = QStringLiteral("VP8MOD");
        mode.digiBand = QStringLiteral("14");
        mode.qsoMode = QStringLiteral("FT8' OR '1'='1");
        mode.qsoDate = QDate(2025, 6, 1);
        mode.dxccPrefix = QStringLiteral("VP8");
        mode.validDx = true;
        ASSERT_GT(store.insertQso(main, mode), 0);
        QsoRecord band = mode;
        band.callSign = QStringLiteral("VP8BND");
        band.digiBand = QStringLiteral("14' OR '1'='1");
        band.qsoMode = QStringLiteral("FT8");
        ASSERT_GT(store.insertQso(main, band), 0);
        for (int i = 0; i < logNames.size(); ++i)
            ASSERT_TRUE(store.addLog(logNames.at(i), QStringLiteral("LOG_HOSTILE%1").arg(i), QStringLiteral("DL1ORV")));
        store.close();
    }
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n")));

    // What the program runs with harmless values: lookups, the locator test, a log switch.
    StatementTrace harmless;
    ASSERT_NO_FATAL_FAILURE(trace(harmless));
    handle({Datagrams::decode(QStringLiteral("CQ DL1ABC JO62")), Datagrams::decode(QStringLiteral("K1ABC W9XYZ RR73")),
            Datagrams::decode(QStringLiteral("CQ VP8MOD GD18"))});
    ASSERT_NO_FATAL_FAILURE(switchLog(QStringLiteral("Portable")));
    ASSERT_NO_FATAL_FAILURE(switchLog(QStringLiteral("Main")));
    ASSERT_GE(harmless.texts.size(), 5);
    StatementTrace hostile;
    ASSERT_NO_FATAL_FAILURE(trace(hostile));

    // A mode and a band of the log compared as they are stored: VP8MOD was worked
    // on 20 m only in the mode "FT8' OR '1'='1", VP8BND only on the "band" "14' OR '1'='1".
    const QString hostileMode = QStringLiteral("FT8' OR '1'='1");
    LogLookups &lookups = program->lookups();
    EXPECT_EQ(lookups.FindCall(QStringLiteral("VP8MOD"), QStringLiteral("14"), hostileMode), 3);
    EXPECT_EQ(lookups.FindCall(QStringLiteral("VP8BND"), QStringLiteral("14"), hostileMode), 4);
    EXPECT_EQ(lookups.FindCall(QStringLiteral("VP8MOD"), QStringLiteral("14"), QStringLiteral("FT8")), 6);
    EXPECT_EQ(lookups.FindCall(QStringLiteral("VP8MOD"), QStringLiteral("7"), hostileMode), 2);
    EXPECT_EQ(lookups.FindCall(QStringLiteral("VP8NEW"), QStringLiteral("14"), hostileMode), 5);
    // And from the decoder: the mode of its Status, as sent.
    Datagrams::StatusFields inMode;
    inMode.txMode = hostileMode;
    inMode.dxCall.clear();
    inMode.txEnabled = false;
    handle({Datagrams::status(inMode), Datagrams::decode(QStringLiteral("CQ VP8MOD GD18"))});
    EXPECT_EQ(lastCell(), QStringLiteral("VP8MOD")) << "worked on this band in this very mode";
    handle({Datagrams::decode(QStringLiteral("CQ VP8BND GD18"))});
    EXPECT_EQ(lastCell(), QStringLiteral(" VP8BND "));
    EXPECT_EQ(lastColour(), Fuchsia) << "worked on another band only";
    Datagrams::StatusFields ft8 = inMode;
    ft8.txMode = QStringLiteral("FT8");
    handle({Datagrams::status(ft8)});

    // A locator made of LIKE's wild cards matches nothing but itself: new.
    handle({Datagrams::decode(QStringLiteral("CQ W3LOC %_%_"))});
    EXPECT_EQ(lastCell(), QStringLiteral(" W3LOC "));
    EXPECT_EQ(monitor().board().cell(monitor().board().nextCell() - 1).background, 16515029u);

    // Logs named with hostile texts: followed, and looked up in their own tables.
    for (const QString &name : logNames) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NO_FATAL_FAILURE(switchLog(name));
        handle({Datagrams::decode(QStringLiteral("CQ DL1ABC JO62"))});
        EXPECT_EQ(lastCell(), QStringLiteral(" DL1ABC ")) << "a new country in the empty log";
    }
    ASSERT_NO_FATAL_FAILURE(switchLog(QStringLiteral("Main")));

    // Every text field of every datagram type.
    const auto shown = [](const QByteArray &bytes) { return TrimText(QString::fromUtf8(bytes)); };
    for (const Hostile &h : corpus()) {
        SCOPED_TRACE(h.what);
        for (const QList<QByteArray> &f : everyField(h.bytes, 3)) {
            handle({heartbeat(f)});
            EXPECT_EQ(program->mainWindow().windowTitle(),
                      QString::fromUtf8(f[0]) + QStringLiteral(" v") + QString::fromUtf8(f[1]));
        }
        handle({Datagrams::heartbeat()}); // WSJT-X again, whose layout the rest is read by

        for (const QList<QByteArray> &f : everyField(h.bytes, 11)) {
            handle({status(f)});
            const IntakeState &state = program->dispatcher().state();
            EXPECT_EQ(state.edcall, shown(f[2]));
            EXPECT_EQ(state.edraport, shown(f[3]));
            EXPECT_EQ(state.edmode, shown(f[4]));
            EXPECT_EQ(program->mainWindow().findChild<QLineEdit *>(QStringLiteral("edcall"))->text(), shown(f[2]));
            EXPECT_EQ(program->mainWindow().findChild<QLineEdit *>(QStringLiteral("edmode"))->text(), shown(f[4]));
        }

        const int cells = monitor().board().nextCell();
        const QByteArray t = h.bytes;
        handle({decode({t, t, t}), decode({t, t, "CQ " + t + " JO62"}), decode({t, t, "CQ DX " + t}),
                decode({t, t, t + ' ' + t + " RR73"})});
        EXPECT_EQ(monitor().board().nextCell(), cells) << "no callsign among them";
        handle({decode({t, t, "CQ W4INJ " + t.left(4)})});
        EXPECT_EQ(lastCell().trimmed(), QStringLiteral("W4INJ")) << "a callsign with a hostile locator";

        handle({clear(t)});
        EXPECT_EQ(monitor().board().nextCell(), 0);

        // A logged QSO with the text in its fields: saved with it as sent (the host
        // log keeps callsigns in capitals and trims what it saves).
        for (const QList<QByteArray> &f : everyField(h.bytes, 15)) {
            handle({Datagrams::status(ft8), qsoLogged(f)});
            const QJsonObject saved = newest();
            EXPECT_EQ(saved.value(QStringLiteral("callSign")).toString(), shown(f[1]).trimmed().toUpper());
            EXPECT_EQ(saved.value(QStringLiteral("grid")).toString(), shown(f[2]).trimmed());
            EXPECT_EQ(saved.value(QStringLiteral("rstSent")).toString(), shown(f[4]).trimmed());
            EXPECT_EQ(saved.value(QStringLiteral("rstRcvd")).toString(), shown(f[5]).trimmed());
            EXPECT_EQ(saved.value(QStringLiteral("comment")).toString(), shown(f[7]).trimmed());
        }
    }
    handle({close("x'); DROP TABLE Aconfig; --")});
    EXPECT_TRUE(program->mainWindow().windowTitle().isEmpty());

    // Not one statement that the harmless values did not already run.
    QStringList changed;
    for (const QByteArray &statement : hostile.texts)
        if (!harmless.texts.contains(statement))
            changed << QString::fromUtf8(statement);
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(hostile.texts.size(), 5);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}
