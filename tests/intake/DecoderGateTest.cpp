// The decoder gate asked for every datagram: the decoder found last is looked at
// alone while it runs; the whole list is read only when it has gone.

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

} // namespace

TEST(DecoderGate, theDecoderFoundLastIsCheckedAloneWhileItRuns)
{
    CountingProcesses table;
    table.running = {entry(10, "bash"), entry(20, "wsjtx"), entry(30, "Xorg")};
    DecoderGate gate(table);
    EXPECT_TRUE(gate.decoderRunning());
    EXPECT_EQ(table.wholeReads, 1);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(gate.decoderRunning());
    EXPECT_EQ(table.wholeReads, 1) << "no list read while the decoder runs";
    EXPECT_EQ(table.singleReads, 100);
}

// The answer is the one a full reading gives, datagram by datagram: as a decoder
// ends, starts, or its identifier is taken by another program.
TEST(DecoderGate, sameAnswerAsAFullReadingAtEveryDatagram)
{
    CountingProcesses table;
    DecoderGate gate(table);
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
        EXPECT_EQ(gate.decoderRunning(), s.expected) << s.what;
    }
}
