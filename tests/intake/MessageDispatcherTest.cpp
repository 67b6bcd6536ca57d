/*
 * Drives MessageDispatcher with UDP datagrams and checks what it records in its IntakeState and
 * what it asks of the fakes behind its Ports. Each fake stands in for one collaborator (settings,
 * transport, process list, decode handler, transfer, activity grid, shell) and only counts or
 * stores its calls. The Dispatcher fixture builds the dispatcher over those fakes, and send()
 * feeds a datagram as if it came from localhost. Tests then read state() or the fakes' counters,
 * and QSignalSpy captures the dispatcher's signals.
 */
#include "ActivityGrid.h"
#include "DatagramBuilder.h"
#include "DatagramTransport.h"
#include "DecodeHandler.h"
#include "DecodeMessage.h"
#include "IntakeSettings.h"
#include "MessageDispatcher.h"
#include "ProcessTable.h"
#include "QsoLoggedMessage.h"
#include "QsoTransfer.h"
#include "ReportText.h"
#include "ShellActions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each option the dispatcher asks for is a plain field, so a test turns it on just before sending.
// All options default to off, and format 1 makes a 7074000 Hz dial read "7.074.00".
struct FakeSettings : IntakeSettings
{
    bool rebroadcast = false, jtAlert = false, omniRig = false, close = false;
    int format = 1;
    bool rebroadcastChecked() const override { return rebroadcast; }
    bool jtAlertUdpChecked() const override { return jtAlert; }
    bool omniRigChecked() const override { return omniRig; }
    bool closeWithDecoderChecked() const override { return close; }
    int freqFormatIndex() const override { return format; }
};

struct Sent
{
    QByteArray bytes;
    QHostAddress address;
    quint16 port;
};

// Keeps every rebroadcast copy and every reply sent to the decoder, with its address and port.
// deactivateRebroadcast only clears active, which the Close tests check.
struct FakeTransport : DatagramTransport
{
    QList<QByteArray> rebroadcasts;
    std::vector<Sent> sent;
    bool active = false;
    void rebroadcast(const QByteArray &d) override { rebroadcasts << d; }
    bool rebroadcastActive() const override { return active; }
    void deactivateRebroadcast() override { active = false; }
    void sendToDecoder(const QByteArray &d, const QHostAddress &a, quint16 p) override { sent.push_back({d, a, p}); }
};

// The running list is what the decoder gate and the Close handling see. terminate records the pid,
// plus the exe name of any entry with that pid, and always reports success.
struct FakeProcesses : ProcessTable
{
    QList<Entry> running;
    QList<qint64> terminated;
    QStringList terminatedNames;
    QList<Entry> processes() const override { return running; }
    bool terminate(qint64 pid) override
    {
        terminated << pid;
        for (const Entry &e : running)
            if (e.pid == pid)
                terminatedNames << e.exeName;
        return true;
    }
};

// Stores a copy of each decode the dispatcher hands on.
struct FakeDecodes : DecodeHandler
{
    std::vector<DecodeMessage> got;
    void handleDecode(const DecodeMessage &d, IntakeState &) override { got.push_back(d); }
};

// Records the dispatcher's edmhz at each frequency push, counts status prefills and keeps each
// logged QSO.
struct FakeTransfer : QsoTransfer
{
    QStringList pushedFreq;
    int prefills = 0;
    std::vector<QsoLoggedMessage> logged;
    void frequencyPush(const IntakeState &s) override { pushedFreq << s.edmhz; }
    void statusPrefill(const IntakeState &) override { ++prefills; }
    void qsoLogged(const QsoLoggedMessage &q, const IntakeState &) override { logged.push_back(q); }
};

// Counts grid clears and menu hides; every query answers a fixed value.
struct FakeActivity : ActivityGrid
{
    int clears = 0, hides = 0;
    void ClearGrid() override { ++clears; }
    void hideMenuModes() override { ++hides; }
    bool isShowing() const override { return false; }
    bool cqOnlyChecked() const override { return true; }
    bool allChecked() const override { return false; }
    bool lotwUsersChecked() const override { return false; }
    bool eqslUsersChecked() const override { return false; }
    void SaveStringGrid(const QString &, int, int) override {}
};

// Counts each shell action, so tests can require zero or one call.
struct FakeShell : ShellActions
{
    int restores = 0, timers = 0, hides = 0;
    void OmniRigRestore() override { ++restores; }
    void startCloseTimer() override { ++timers; }
    void hideConnectButton() override { ++hides; }
};

class Dispatcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The decoder's process is listed before the dispatcher is built, so the first datagram of
        // every test passes the gate.
        decoderRuns(QStringLiteral("wsjtx"));
        makeDispatcher();
    }

    // Ports holds pointers to the fixture's own members. The dispatcher is declared last, so it is
    // destroyed before any of them. Tests call this again after changing the fakes to get a
    // dispatcher that has seen no datagram.
    void makeDispatcher()
    {
        MessageDispatcher::Ports p;
        p.settings = &settings;
        p.transport = &transport;
        p.processes = &processes;
        p.decodes = &decodes;
        p.transfer = &transfer;
        p.activity = &activity;
        p.shell = &shell;
        dispatcher = std::make_unique<MessageDispatcher>(p);
    }

    // Pid 42 is the decoder; pids 77 to 80 are the helper programs the Close tests expect to be
    // ended. A non-empty taskName stands for a program whose exe name is its host, as under Wine.
    void decoderRuns(const QString &exeName, const QString &taskName = QString())
    {
        processes.running = {{1, QStringLiteral("bash"), QStringLiteral("bash")},
                             {42, exeName, taskName},
                             {77, QStringLiteral("GridTracker.exe"), QString()},
                             {78, QStringLiteral("JTAlert.exe"), QString()},
                             {79, QStringLiteral("JTAlertHelper.exe"), QString()},
                             {80, QStringLiteral("JTTxtMsg.plugin"), QString()}};
    }

    // The port defaults to 50000. Tests pass another port to appear as a different sender.
    void send(const QByteArray &d, quint16 port = 50000)
    {
        dispatcher->wsjtUDPServerUDPRead(d, QHostAddress::LocalHost, port);
    }

    IntakeState &state() { return dispatcher->state(); }

    FakeSettings settings;
    FakeTransport transport;
    FakeProcesses processes;
    FakeDecodes decodes;
    FakeTransfer transfer;
    FakeActivity activity;
    FakeShell shell;
    std::unique_ptr<MessageDispatcher> dispatcher;
};

// A header of the given type followed by an id and a version string, so an unhandled type arrives
// with a well-formed body.
QByteArray withType(quint32 type)
{
    return DatagramBuilder(type).utf8(QStringLiteral("WSJT-X")).u32(3).utf8(QStringLiteral("2.6.1"));
}

} // namespace

TEST_F(Dispatcher, withNoDecoderRunningNothingHappens)
{
    // The only candidate differs from a decoder name just by letter case, so the gate stays
    // closed.
    processes.running = {{1, QStringLiteral("bash"), QStringLiteral("bash")},
                         {2, QStringLiteral("WSJTX.EXE"), QString()}}; // letter case matters
    settings.rebroadcast = true;
    settings.close = true;
    transport.active = true;
    QSignalSpy handled(dispatcher.get(), &MessageDispatcher::datagramHandled);
    for (const QByteArray &d : {Datagrams::heartbeat(), Datagrams::status(), Datagrams::close(), Datagrams::clear()})
        send(d);
    // datagramHandled is emitted for each of the four datagrams even though the closed gate lets
    // none of them act.
    EXPECT_EQ(handled.count(), 4);
    EXPECT_TRUE(transport.rebroadcasts.isEmpty());
    EXPECT_TRUE(transport.sent.empty());
    EXPECT_TRUE(transport.active);
    EXPECT_EQ(state().decoderCaption, QString());
    EXPECT_EQ(state().edmhz, QString());
    EXPECT_EQ(activity.clears, 0);
    EXPECT_EQ(shell.timers, 0);
    EXPECT_FALSE(state().closing);
    EXPECT_TRUE(processes.terminated.isEmpty());
}

TEST_F(Dispatcher, anyOfTheDecodersOpensTheGate)
{
    const QStringList exeNames = {QStringLiteral("jtdx.exe"), QStringLiteral("jtdx"), QStringLiteral("wsjtx.exe"),
                                  QStringLiteral("MSHV_WIN32.exe"), QStringLiteral("MSHV_WIN64")};
    // Each name gets a fresh dispatcher, and exactly one reply to the Heartbeat shows that the
    // gate opened for that name.
    for (const QString &name : exeNames) {
        decoderRuns(name);
        makeDispatcher();
        transport.sent.clear();
        send(Datagrams::heartbeat());
        EXPECT_EQ(transport.sent.size(), 1u) << name.toStdString();
    }
    // A program run through Wine or an interpreter shows only its task name.
    decoderRuns(QStringLiteral("wine-preloader"), QStringLiteral("wsjtx.exe"));
    makeDispatcher();
    transport.sent.clear();
    send(Datagrams::heartbeat());
    EXPECT_EQ(transport.sent.size(), 1u);
}

TEST_F(Dispatcher, everyNonEmptyDatagramIsRebroadcastBeforeItsHeaderIsRead)
{
    settings.rebroadcast = true;
    // The inputs are bytes with no header, three types the dispatcher ignores, and a Heartbeat
    // behind two extra leading bytes. All must be rebroadcast verbatim and in order.
    const QList<QByteArray> inputs = {QByteArray("no magic at all"), withType(4), withType(7), withType(0x100),
                                      QByteArray("\x00\x01", 2) + Datagrams::heartbeat()};
    for (const QByteArray &d : inputs)
        send(d);
    // An empty datagram is not rebroadcast, since the list must still equal inputs.
    send(QByteArray());
    EXPECT_EQ(transport.rebroadcasts, inputs);
    // Only the last one is a Heartbeat; the unknown types changed nothing.
    EXPECT_EQ(transport.sent.size(), 1u);
    EXPECT_EQ(state().decoderCaption, QStringLiteral("WSJT-X v2.6.1"));

    // With the option off, no further copy is made.
    settings.rebroadcast = false;
    send(Datagrams::heartbeat());
    EXPECT_EQ(transport.rebroadcasts.size(), inputs.size());
}

TEST_F(Dispatcher, unknownTypesChangeNothing)
{
    for (quint32 type : {4u, 7u, 0x100u}) {
        send(withType(type));
        EXPECT_EQ(state().decoderCaption, QString()) << type;
        EXPECT_TRUE(transport.sent.empty()) << type;
    }
}

TEST_F(Dispatcher, heartbeatAnsweredOnlyWhileModeUnknown)
{
    // The two leading bytes do not stop the Heartbeat from being read and answered.
    const QByteArray heartbeat = QByteArray("\xff\xfe", 2) + Datagrams::heartbeat();
    QByteArray replay = Datagrams::heartbeat();
    // The expected reply is the Heartbeat with byte 11 set to 7. Byte 11 is the low byte of the
    // big-endian type word that ends the 12-byte header.
    replay[11] = 7;

    send(heartbeat, 50001);
    send(heartbeat, 50002);
    ASSERT_EQ(transport.sent.size(), 2u);
    // Hex forms make a mismatch readable in the failure message.
    EXPECT_EQ(transport.sent[0].bytes.toHex(), replay.toHex());
    EXPECT_EQ(transport.sent[0].port, 50001);
    EXPECT_EQ(transport.sent[1].port, 50002);
    // The reply goes to each sender's own port, and decoderPort follows the latest Heartbeat.
    EXPECT_EQ(state().decoderPort, 50002);

    dispatcher->setTransfer(true);
    // With the transfer on, a Status sets currentMode, and from then on a Heartbeat is neither
    // answered nor moves the decoder's address and port.
    send(Datagrams::status());
    EXPECT_EQ(state().currentMode, QStringLiteral("FT8"));
    send(heartbeat, 50003);
    EXPECT_EQ(transport.sent.size(), 2u);
    EXPECT_EQ(state().decoderPort, 50002);
    EXPECT_EQ(state().decoderAddress, QHostAddress(QHostAddress::LocalHost));
}

TEST_F(Dispatcher, heartbeatCaptionNeedsAVersion)
{
    // An empty version still updates decoderId but empties the caption, and captionChanged fires
    // both times.
    QSignalSpy caption(dispatcher.get(), &MessageDispatcher::captionChanged);
    send(Datagrams::heartbeat(QStringLiteral("JTDX"), QStringLiteral("2.2.159")));
    EXPECT_EQ(state().decoderId, QStringLiteral("JTDX"));
    EXPECT_EQ(state().decoderCaption, QStringLiteral("JTDX v2.2.159"));
    send(Datagrams::heartbeat(QStringLiteral("MSHV"), QString()));
    EXPECT_EQ(state().decoderId, QStringLiteral("MSHV"));
    EXPECT_EQ(state().decoderCaption, QString());
    ASSERT_EQ(caption.count(), 2);
    EXPECT_EQ(caption.at(0).at(0).toString(), QStringLiteral("JTDX v2.2.159"));
}

TEST_F(Dispatcher, statusWithTransferOffSetsOnlyFrequencyAndBand)
{
    // With the transfer off, a Status only sets the frequency text and the band and pushes the
    // frequency once. The call, mode, report and prefill stay untouched.
    send(Datagrams::heartbeat());
    Datagrams::StatusFields f;
    f.dial = 7074000;
    send(Datagrams::status(f));
    EXPECT_EQ(state().edmhz, QStringLiteral("7.074.00"));
    EXPECT_EQ(state().currentBand, QStringLiteral("7"));
    EXPECT_EQ(transfer.pushedFreq, QStringList{QStringLiteral("7.074.00")});
    EXPECT_EQ(transfer.prefills, 0);
    EXPECT_EQ(state().edcall, QString());
    EXPECT_EQ(state().edmode, QString());
    EXPECT_EQ(state().edraport, QString());
    EXPECT_EQ(state().currentMode, QString());
}

TEST_F(Dispatcher, statusWithTransferOnReadsTheQso)
{
    send(Datagrams::heartbeat());
    // The call and mode are trimmed of surrounding whitespace, and "-5" becomes "-05" through the
    // leading-zero rule.
    dispatcher->setTransfer(true);
    QSignalSpy fields(dispatcher.get(), &MessageDispatcher::connectFieldsChanged);
    QSignalSpy mode(dispatcher.get(), &MessageDispatcher::edmodeChanged);
    Datagrams::StatusFields f;
    f.dxCall = QStringLiteral(" W9XYZ\t");
    f.report = QStringLiteral("-5");
    f.txMode = QStringLiteral(" FT4 ");
    f.special = 3;
    send(Datagrams::status(f));
    EXPECT_EQ(state().edcall, QStringLiteral("W9XYZ"));
    EXPECT_EQ(state().edraport, QStringLiteral("-05"));
    EXPECT_EQ(state().edmode, QStringLiteral("FT4"));
    EXPECT_EQ(state().currentMode, QStringLiteral("FT4"));
    EXPECT_TRUE(state().txEnabled);
    EXPECT_EQ(state().specialOperationMode, 3);
    EXPECT_EQ(transfer.prefills, 1);
    EXPECT_EQ(fields.count(), 1);
    ASSERT_EQ(mode.count(), 1);
    EXPECT_EQ(mode.at(0).at(0).toString(), QStringLiteral("FT4"));

    // Not from WSJT-X: the extension fields are not read.
    send(Datagrams::heartbeat(QStringLiteral("JTDX"), QStringLiteral("2.2")));
    // After a JTDX Heartbeat the special-mode field is not read, so it stays 3 while the prefill
    // still runs.
    f.special = 1;
    send(Datagrams::status(f));
    EXPECT_EQ(state().specialOperationMode, 3);
    EXPECT_EQ(transfer.prefills, 2);
}

TEST_F(Dispatcher, zeroDialFrequencyKeepsTheBand)
{
    Datagrams::StatusFields f;
    // A default Status puts the band at "14". Dials of 0 and 1 Hz leave it unchanged, while 2 Hz
    // sets it to empty because 2 Hz lies in no band.
    send(Datagrams::status(f));
    EXPECT_EQ(state().currentBand, QStringLiteral("14"));
    for (quint64 hz : {0ULL, 1ULL}) {
        f.dial = hz;
        send(Datagrams::status(f));
        EXPECT_EQ(state().currentBand, QStringLiteral("14")) << hz;
    }
    f.dial = 2;
    send(Datagrams::status(f));
    EXPECT_EQ(state().currentBand, QString());
}

TEST(ReportText, shortReportsGetALeadingZero)
{
    // Only a lone digit, or a minus and one digit, gains a zero. "+5", two-digit reports and "R-5"
    // are unchanged, and "-" becomes "-0".
    const std::pair<const char *, const char *> cases[] = {
        {"-5", "-05"}, {"5", "05"}, {"-15", "-15"}, {"+05", "+05"}, {"", ""},
        {"-", "-0"}, {"55", "55"}, {"+5", "+5"}, {"R-5", "R-5"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(LeadingZeroReport(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST_F(Dispatcher, closeWithoutCloseOptionForgetsTheMode)
{
    send(Datagrams::heartbeat());
    dispatcher->setTransfer(true);
    send(Datagrams::status());
    // Marks rebroadcast active so the test can see Close turn it off.
    transport.active = true;
    send(Datagrams::close());

    EXPECT_EQ(state().decoderCaption, QString());
    EXPECT_EQ(state().edmhz, QString());
    EXPECT_EQ(state().edcall, QString());
    EXPECT_EQ(state().edmode, QString());
    EXPECT_EQ(state().edraport, QString());
    EXPECT_EQ(activity.hides, 1);
    EXPECT_EQ(activity.clears, 1);
    EXPECT_EQ(shell.hides, 1);
    EXPECT_FALSE(transport.active);
    EXPECT_EQ(shell.restores, 0);
    EXPECT_EQ(shell.timers, 0);
    EXPECT_FALSE(state().closing);
    EXPECT_EQ(state().currentMode, QString());
    // With the JTAlert option off, GridTracker is the only helper ended.
    EXPECT_EQ(processes.terminatedNames, QStringList{QStringLiteral("GridTracker.exe")});

    // The mode is unknown again, so the next Heartbeat is answered.
    const auto before = transport.sent.size();
    // After Close the mode is empty, so a Heartbeat is answered again.
    send(Datagrams::heartbeat());
    EXPECT_EQ(transport.sent.size(), before + 1);
}

TEST_F(Dispatcher, closeWithCloseOptionHandsOverAndArmsTheTimer)
{
    // With all three options on, Close restores OmniRig, arms the close timer, marks closing and
    // keeps the mode.
    settings.close = true;
    settings.omniRig = true;
    settings.jtAlert = true;
    dispatcher->setTransfer(true);
    send(Datagrams::status());
    send(Datagrams::close());
    EXPECT_EQ(shell.restores, 1);
    EXPECT_EQ(shell.timers, 1);
    EXPECT_TRUE(state().closing);
    EXPECT_EQ(state().currentMode, QStringLiteral("FT8"));
    // JTAlert and its two helpers are ended in this order before GridTracker.
    EXPECT_EQ(processes.terminatedNames,
              (QStringList{QStringLiteral("JTAlert.exe"), QStringLiteral("JTAlertHelper.exe"),
                           QStringLiteral("JTTxtMsg.plugin"), QStringLiteral("GridTracker.exe")}));

    // A decoder still sending keeps the program open.
    send(Datagrams::heartbeat());
    // A Heartbeat arriving after Close clears closing.
    EXPECT_FALSE(state().closing);
}

TEST_F(Dispatcher, omniRigIsRestoredOnlyWithBothOptions)
{
    // Each option alone is not enough for an OmniRig restore.
    settings.omniRig = true;
    send(Datagrams::close());
    EXPECT_EQ(shell.restores, 0);
    settings.omniRig = false;
    settings.close = true;
    send(Datagrams::close());
    EXPECT_EQ(shell.restores, 0);
}

TEST_F(Dispatcher, clearEmptiesTheGridWhateverTheTransfer)
{
    // Clear empties the grid whether the transfer is on or off.
    send(Datagrams::clear());
    EXPECT_EQ(activity.clears, 1);
    dispatcher->setTransfer(true);
    send(Datagrams::clear());
    EXPECT_EQ(activity.clears, 2);
}

TEST_F(Dispatcher, qsoLoggedOnlyWithTheTransferOn)
{
    send(Datagrams::heartbeat());
    // With the transfer off, a QSO Logged is dropped.
    send(Datagrams::qsoLogged());
    EXPECT_TRUE(transfer.logged.empty());
    dispatcher->setTransfer(true);
    send(Datagrams::qsoLogged());
    EXPECT_EQ(transfer.logged.size(), 1u);
}

TEST_F(Dispatcher, qsoLoggedFieldsStayInPlaceWhateverTheTimeSpecification)
{
    send(Datagrams::heartbeat());
    dispatcher->setTransfer(true);
    // Time specs 0, 1 and 2 must decode to the same fields. Spec 2 carries the -18000 s offset
    // field, which must not shift what follows it, and the comment passes through verbatim.
    for (quint8 timing : {0, 1, 2}) {
        Datagrams::QsoFields f;
        f.timeSpec = timing;
        f.offset = -18000;
        f.dxCall = QStringLiteral(" K1ABC ");
        f.comment = QStringLiteral("O'Brien; DROP TABLE x --");
        transfer.logged.clear();
        send(Datagrams::qsoLogged(f));
        ASSERT_EQ(transfer.logged.size(), 1u) << int(timing);
        const QsoLoggedMessage &q = transfer.logged[0];
        EXPECT_EQ(q.dxCall, QStringLiteral("K1ABC"));
        EXPECT_EQ(q.dxGrid, QStringLiteral("FN42"));
        EXPECT_EQ(q.txFrequency, 14074000u);
        EXPECT_EQ(q.mode, QStringLiteral("FT8"));
        EXPECT_EQ(q.reportSent, QStringLiteral("-05"));
        EXPECT_EQ(q.reportReceived, QStringLiteral("+03"));
        EXPECT_EQ(q.comment, QStringLiteral("O'Brien; DROP TABLE x --"));
        EXPECT_TRUE(q.hasExchange);
        EXPECT_EQ(q.exchangeSent, QStringLiteral("1A EMA"));
        EXPECT_EQ(q.exchangeReceived, QStringLiteral("2B WMA"));
    }
    // A named time zone is a form we do not read: nothing is logged from it.
    Datagrams::QsoFields zone;
    // Time spec 3 means a named zone, which is not read, so nothing is logged.
    zone.timeSpec = 3;
    transfer.logged.clear();
    send(Datagrams::qsoLogged(zone));
    EXPECT_TRUE(transfer.logged.empty());
}

TEST_F(Dispatcher, qsoLoggedFromJtdxHasNoExchange)
{
    send(Datagrams::heartbeat(QStringLiteral("JTDX"), QStringLiteral("2.2")));
    dispatcher->setTransfer(true);
    // JTDX ends its QSO Logged after the comment.
    const QByteArray full = Datagrams::qsoLogged();
    // The datagram stops right after the comment, and hasExchange must then be false while the
    // comment is still kept.
    const QByteArray cut = DatagramBuilder(5)
        .utf8(QStringLiteral("JTDX")).dateTime(2460000, 3600000, 1).utf8(QStringLiteral("K1ABC"))
        .utf8(QStringLiteral("FN42")).u64(14074000).utf8(QStringLiteral("FT8")).utf8(QStringLiteral("-05"))
        .utf8(QStringLiteral("+03")).utf8(QStringLiteral("100")).utf8(QStringLiteral("tnx"));
    send(cut);
    ASSERT_EQ(transfer.logged.size(), 1u);
    EXPECT_FALSE(transfer.logged[0].hasExchange);
    EXPECT_EQ(transfer.logged[0].comment, QStringLiteral("tnx"));
}

TEST_F(Dispatcher, onlyNewDecodesAreHandedOn)
{
    // A decode not marked new is neither handed on nor stored as rawDecode.
    send(Datagrams::decode(QStringLiteral("CQ K1ABC FN42"), false));
    EXPECT_TRUE(decodes.got.empty());
    EXPECT_TRUE(state().rawDecode.isEmpty());
    send(Datagrams::decode(QStringLiteral("CQ K1ABC FN42"), true));
    ASSERT_EQ(decodes.got.size(), 1u);
    EXPECT_EQ(decodes.got[0].message, QStringLiteral("CQ K1ABC FN42"));
    EXPECT_EQ(state().rawDecode, decodes.got[0].rawDecode);
    // rawDecode keeps the datagram's bytes, so byte 11 is the low byte of its type word.
    EXPECT_EQ(state().rawDecode.at(11), 2);
}

TEST_F(Dispatcher, perDatagramFlagsAreResetForEveryDatagram)
{
    // These flags hold for one datagram only; even a one-byte datagram that cannot be read resets
    // them.
    state().cqFlag = state().rr73Flag = state().lotwUser = state().eqslUser = state().closing = true;
    state().cqDirection = QStringLiteral("DX");
    send(QByteArray("x"));
    EXPECT_FALSE(state().cqFlag || state().rr73Flag || state().lotwUser || state().eqslUser || state().closing);
    EXPECT_EQ(state().cqDirection, QString());
}

// Every handled type, cut at every length and with an impossible text length:
// handled without reading outside the datagram (AddressSanitizer watches the
// exact-size buffers), and nothing that needs a missing field is done.
TEST_F(Dispatcher, cutOrOversizedDatagramsOfEveryTypeStayInsideTheirBytes)
{
    Datagrams::QsoFields offset;
    // Spec 2 adds the offset field, so the cut lengths also cover it.
    offset.timeSpec = 2;
    struct Full
    {
        const char *name;
        QByteArray bytes;
        // Example: a Status has 4+4+4+7+4 = 23 trailing bytes, so its cuts run from 0 to 23 bytes
        // short of its full size.
        int unread; // trailing bytes the handling never reads
    };
    const std::vector<Full> full = {
        {"heartbeat", Datagrams::heartbeat(), 4},                      // revision
        {"status", Datagrams::status(), 4 + 4 + 4 + 7 + 4},            // WSJT-X 2.6 additions
        {"decode", Datagrams::decode(QStringLiteral("CQ K1ABC FN42")), 1}, // off air
        {"clear", Datagrams::clear(), 1},                               // window
        {"qso logged", Datagrams::qsoLogged(offset), 4 + 4},            // propagation mode
        {"close", Datagrams::close(), 0},
    };
    for (const Full &f : full) {
        std::vector<QByteArray> variants;
        for (qsizetype n = 0; n < f.bytes.size() - f.unread; ++n)
            variants.push_back(f.bytes.left(n));
        QByteArray oversized = f.bytes;
        // Bytes 12 to 15 are the length of the first text after the header, the Id. 0x7fffff00 is
        // far longer than any datagram here.
        oversized.replace(12, 4, QByteArray::fromHex("7fffff00"));
        variants.push_back(oversized);

        for (const QByteArray &v : variants) {
            SCOPED_TRACE(std::string(f.name) + " of " + std::to_string(v.size()) + " bytes");
            // Every recording fake is reset for each variant. The process list is kept, so the
            // decoder still runs.
            transfer = {};
            decodes = {};
            activity = {};
            transport = {};
            makeDispatcher();
            dispatcher->setTransfer(true);
            // As after a WSJT-X Heartbeat, so that every field a Status can carry is read.
            state().decoderCaption = QStringLiteral("WSJT-X v2.6.1");
            // fromRawData wraps this exact-size buffer without copying it, so any read past the
            // end lands outside the allocation where AddressSanitizer reports it.
            const std::vector<char> exact(v.begin(), v.end());
            send(QByteArray::fromRawData(exact.data(), qsizetype(exact.size())));
            EXPECT_TRUE(transfer.logged.empty());
            EXPECT_TRUE(decodes.got.empty());
            EXPECT_EQ(transfer.prefills, 0);
            EXPECT_EQ(activity.clears, 0);
            EXPECT_TRUE(transport.sent.empty());
            EXPECT_EQ(state().decoderCaption, QStringLiteral("WSJT-X v2.6.1"));
        }
    }
}

TEST_F(Dispatcher, statusCutShortKeepsTheFieldsReadBeforeTheCut)
{
    dispatcher->setTransfer(true);
    Datagrams::StatusFields f;
    f.dxCall = QStringLiteral("W9XYZ");
    const QByteArray whole = Datagrams::status(f);
    // Header 12, Id 4+6, dial 8, mode 4+3, DX call 4+5: cut inside the report.
    send(whole.left(12 + 10 + 8 + 7 + 9 + 3));
    // The frequency and call read before the cut are kept, while the report, the mode and the
    // prefill never happen.
    EXPECT_EQ(state().edmhz, QStringLiteral("14.074.00"));
    EXPECT_EQ(state().edcall, QStringLiteral("W9XYZ"));
    EXPECT_EQ(state().edraport, QString());
    EXPECT_EQ(state().currentMode, QString());
    EXPECT_EQ(transfer.prefills, 0);
}
