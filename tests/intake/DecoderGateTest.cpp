// The decoder gate asked for every datagram: the decoder found last is looked at
// alone while it runs; while none runs, the whole list is read only for a sender
// not heard before or once the last reading has aged.

#include "DecoderGate.h"
#include "ProcessTable.h"

#include <gtest/gtest.h>

namespace {

// A process list that counts how it is read.
struct CountingProcesses : ProcessTable
{
    QList<Entry> running;
    mutable int wholeReads = 0;
    mutable int singleReads = 0;
    QList<Entry> processes() const override
    {
        ++wholeReads;
        return running;
    }
    std::optional<Entry> process(qint64 pid) const override
    {
        ++singleReads;
        for (const Entry &e : running)
            if (e.pid == pid)
                return e;
        return std::nullopt;
    }
    bool terminate(qint64) override { return false; }
};

ProcessTable::Entry entry(qint64 pid, const char *name)
{
    return {pid, QLatin1String(name), QLatin1String(name).left(ProcessTable::TaskNameLimit)};
}

// A clock the test moves by hand.
struct HandClock
{
    qint64 ms = 1000;
    DecoderGate::Clock clock()
    {
        return [this] { return ms; };
    }
};

const QHostAddress local = QHostAddress::LocalHost;

} // namespace

TEST(DecoderGate, theDecoderFoundLastIsCheckedAloneWhileItRuns)
{
    CountingProcesses table;
    table.running = {entry(10, "bash"), entry(20, "wsjtx"), entry(30, "Xorg")};
    DecoderGate gate(table);
    EXPECT_TRUE(gate.decoderRunning(local, 50001));
    EXPECT_EQ(table.wholeReads, 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(gate.decoderRunning(local, 50001));
    EXPECT_EQ(table.wholeReads, 1) << "no list read while the decoder runs";
    EXPECT_EQ(table.singleReads, 100);
}

// The answer is the one a full reading gives, datagram by datagram, when each
// comes from a sender not heard before (as a decoder that starts sends from a new
// port): as a decoder ends, starts, or its identifier is taken by another program.
TEST(DecoderGate, sameAnswerAsAFullReadingAtEveryDatagram)
{
    CountingProcesses table;
    HandClock time;
    DecoderGate gate(table, time.clock());
    quint16 port = 50000;
    struct Step
    {
        const char *what;
        QList<ProcessTable::Entry> running;
        bool expected;
    };
    const Step steps[] = {
        {"nothing runs", {entry(10, "bash")}, false},
        {"WSJT-X starts: heard at once", {entry(10, "bash"), entry(20, "wsjtx")}, true},
        {"still running", {entry(10, "bash"), entry(20, "wsjtx")}, true},
        {"it ends: not heard at the next datagram", {entry(10, "bash")}, false},
        {"JTDX starts", {entry(10, "bash"), entry(40, "jtdx")}, true},
        {"JTDX's identifier now belongs to another program", {entry(40, "firefox")}, false},
        {"MSHV under Wine, by its task name", {{50, QString(), QStringLiteral("MSHV_WIN64.exe")}}, true},
        {"JTDX ends, WSJT-X runs on", {entry(20, "wsjtx"), entry(60, "jtdx")}, true},
        {"the first found ends, the other still runs", {entry(20, "wsjtx")}, true},
        {"letter case counts", {entry(70, "WSJTX.exe")}, false},
    };
    for (const Step &s : steps) {
        table.running = s.running;
        EXPECT_EQ(gate.decoderRunning(local, ++port), s.expected) << s.what;
    }
}

// No decoder runs and one program sends fast from one port: the list is read once
// per interval, not once per datagram. A second fast sender adds one reading.
TEST(DecoderGate, aFloodWithoutDecoderReadsTheListOncePerInterval)
{
    CountingProcesses table;
    table.running = {entry(10, "bash"), entry(20, "firefox")};
    HandClock time;
    DecoderGate gate(table, time.clock());
    const QHostAddress other(QStringLiteral("192.168.1.7"));
    // 5000 datagrams over 100 ms, first from one sender, then from two by turns.
    for (int i = 0; i < 5000; ++i) {
        if (i % 50 == 0)
            ++time.ms;
        EXPECT_FALSE(gate.decoderRunning(local, 40000));
        if (i >= 2500) {
            EXPECT_FALSE(gate.decoderRunning(other, 40000));
        }
    }
    EXPECT_EQ(table.wholeReads, 2) << "one reading for each sender";
    time.ms += DecoderGate::RecheckMs;
    EXPECT_FALSE(gate.decoderRunning(local, 40000));
    EXPECT_FALSE(gate.decoderRunning(other, 40000));
    EXPECT_EQ(table.wholeReads, 3) << "read again once the reading has aged";
    EXPECT_EQ(table.singleReads, 0);
}

// A decoder starts while a program floods from one port, no decoder running so
// far: where its datagrams come from decides how soon it is heard.
TEST(DecoderGate, aDecoderStartingDuringAFloodIsHeard)
{
    const struct Case
    {
        const char *what;
        QHostAddress address;
        quint16 port;
        qint64 startedAfterMs; // after the flood's last reading
        bool heardAtOnce;
    } cases[] = {
        {"from a port of its own: at its first datagram", QHostAddress::LocalHost, 2238, 10, true},
        {"from another address, the flood's port", QHostAddress(QStringLiteral("10.0.0.2")), 40000, 10, true},
        {"from the flooding sender: not before the reading has aged", QHostAddress::LocalHost, 40000, 10, false},
        {"from the flooding sender, the reading aged: at once", QHostAddress::LocalHost, 40000,
         DecoderGate::RecheckMs, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CountingProcesses table;
        table.running = {entry(10, "bash")};
        HandClock time;
        DecoderGate gate(table, time.clock());
        for (int i = 0; i < 1000; ++i)
            ASSERT_FALSE(gate.decoderRunning(local, 40000));
        time.ms += c.startedAfterMs;
        table.running << entry(30, "jtdx");
        EXPECT_EQ(gate.decoderRunning(c.address, c.port), c.heardAtOnce);
        // Heard in any case once the reading has aged.
        time.ms += DecoderGate::RecheckMs;
        EXPECT_TRUE(gate.decoderRunning(c.address, c.port));
    }
}

// Once a decoder was heard and has ended, the senders heard before it count as
// new again: a decoder started again on a port used before is heard at once.
TEST(DecoderGate, sendersHeardBeforeADecoderRanCountAsNewAfterIt)
{
    CountingProcesses table;
    HandClock time;
    DecoderGate gate(table, time.clock());
    EXPECT_FALSE(gate.decoderRunning(local, 2238));
    table.running = {entry(20, "wsjtx")};
    EXPECT_TRUE(gate.decoderRunning(local, 2239));
    table.running.clear();
    EXPECT_FALSE(gate.decoderRunning(local, 2239));
    table.running = {entry(21, "wsjtx")};
    EXPECT_TRUE(gate.decoderRunning(local, 2238));
}
