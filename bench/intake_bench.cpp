// Reading and dispatching decoder datagrams, without any database: how many
// Status and Decode datagrams the intake handles per second. Aim: above 50 000
// a second with the machine's real process table behind the decoder gate.

#include "DatagramBuilder.h"
#include "DatagramQueue.h"
#include "DatagramTransport.h"
#include "DecodeHandler.h"
#include "DecodeMessage.h"
#include "IntakeSettings.h"
#include "MessageDispatcher.h"
#include "NamedProcess.h"
#include "ProcessTable.h"
#include "SystemProcessTable.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct Settings : IntakeSettings
{
    bool rebroadcastChecked() const override { return false; }
    bool jtAlertUdpChecked() const override { return false; }
    bool omniRigChecked() const override { return false; }
    bool closeWithDecoderChecked() const override { return false; }
    int freqFormatIndex() const override { return 1; }
};

struct Transport : DatagramTransport
{
    void rebroadcast(const QByteArray &) override {}
    bool rebroadcastActive() const override { return false; }
    void deactivateRebroadcast() override {}
    void sendToDecoder(const QByteArray &, const QHostAddress &, quint16) override {}
};

// A process list of a typical desktop: a few hundred processes, the decoder among them.
struct TypicalProcesses : ProcessTable
{
    TypicalProcesses()
    {
        for (int i = 0; i < 300; ++i)
            m_list << Entry{i + 1, QStringLiteral("process%1").arg(i), QStringLiteral("process%1").arg(i)};
        m_list << Entry{4242, QStringLiteral("wsjtx"), QStringLiteral("wsjtx")};
    }
    QList<Entry> processes() const override { return m_list; }
    bool terminate(qint64) override { return false; }
    QList<Entry> m_list;
};

struct Decodes : DecodeHandler
{
    qint64 seen = 0;
    void handleDecode(const DecodeMessage &d, IntakeState &) override { seen += d.message.size(); }
};

// A dispatcher over the bench's fakes and the given process table.
struct Rig
{
    explicit Rig(ProcessTable &processes)
        : dispatcher(ports(processes))
    {
    }
    MessageDispatcher::Ports ports(ProcessTable &processes)
    {
        MessageDispatcher::Ports p;
        p.settings = &settings;
        p.transport = &transport;
        p.processes = &processes;
        p.decodes = &decodes;
        return p;
    }
    Settings settings;
    Transport transport;
    Decodes decodes;
    MessageDispatcher dispatcher;
};

void run(benchmark::State &st, ProcessTable &processes, const QList<QByteArray> &datagrams)
{
    Rig rig(processes);
    MessageDispatcher &dispatcher = rig.dispatcher;
    dispatcher.setTransfer(true);
    dispatcher.wsjtUDPServerUDPRead(Datagrams::heartbeat(), QHostAddress::LocalHost, 1);
    // No event loop runs here: every datagram is handled as it is queued.
    DatagramQueue queue(
        [&](const QNetworkDatagram &d) {
            dispatcher.wsjtUDPServerUDPRead(d.data(), d.senderAddress(), quint16(d.senderPort()));
        },
        nullptr, 0);
    QList<QNetworkDatagram> wrapped;
    for (const QByteArray &d : datagrams)
        wrapped << QNetworkDatagram(d, QHostAddress::LocalHost, 2237);
    qsizetype i = 0;
    for (auto _ : st) {
        queue.enqueue(wrapped.at(i));
        i = (i + 1) % wrapped.size();
    }
    benchmark::DoNotOptimize(rig.decodes.seen);
    st.SetItemsProcessed(st.iterations());
}

QList<QByteArray> statusDatagrams()
{
    QList<QByteArray> list;
    for (int i = 0; i < 16; ++i) {
        Datagrams::StatusFields f;
        f.dial = 14074000 + quint64(i) * 1000;
        f.dxCall = QStringLiteral("K%1ABC").arg(i % 10);
        list << Datagrams::status(f);
    }
    return list;
}

QList<QByteArray> decodeDatagrams()
{
    QList<QByteArray> list;
    for (int i = 0; i < 16; ++i)
        list << Datagrams::decode(QStringLiteral("CQ DX K%1ABC FN%2").arg(i % 10).arg(30 + i));
    return list;
}

void BM_Status(benchmark::State &st)
{
    TypicalProcesses processes;
    run(st, processes, statusDatagrams());
}
BENCHMARK(BM_Status);

void BM_Decode(benchmark::State &st)
{
    TypicalProcesses processes;
    run(st, processes, decodeDatagrams());
}
BENCHMARK(BM_Decode);

// Reading and dispatching alone: the decoder is the only process.
void BM_Decode_GateOnly1Process(benchmark::State &st)
{
    TypicalProcesses processes;
    processes.m_list = {processes.m_list.last()};
    run(st, processes, decodeDatagrams());
}
BENCHMARK(BM_Decode_GateOnly1Process);

void BM_Status_GateOnly1Process(benchmark::State &st)
{
    TypicalProcesses processes;
    processes.m_list = {processes.m_list.last()};
    run(st, processes, statusDatagrams());
}
BENCHMARK(BM_Status_GateOnly1Process);

// The same with the machine's real process list behind the decoder gate, and a
// real process named like the decoder in it.
void BM_Decode_RealProcessTable(benchmark::State &st)
{
    SystemProcessTable processes;
    NamedProcess decoder(QStringLiteral("wsjtx"));
    run(st, processes, decodeDatagrams());
    st.counters["processes"] = double(processes.processes().size());
}
BENCHMARK(BM_Decode_RealProcessTable);

void BM_Status_RealProcessTable(benchmark::State &st)
{
    SystemProcessTable processes;
    NamedProcess decoder(QStringLiteral("wsjtx"));
    run(st, processes, statusDatagrams());
}
BENCHMARK(BM_Status_RealProcessTable);

// No decoder runs and one sender floods: each datagram is left, the whole list
// read only once the last reading has aged. Aim: above 50 000 a second. Then a
// decoder starts and sends from a port of its own; "heard_at_first" is 1 when its
// first datagram got through.
void BM_Decode_RealProcessTableNoDecoder(benchmark::State &st)
{
    SystemProcessTable processes;
    Rig rig(processes);
    MessageDispatcher &dispatcher = rig.dispatcher;
    const QList<QByteArray> datagrams = decodeDatagrams();
    qsizetype i = 0;
    for (auto _ : st) {
        dispatcher.wsjtUDPServerUDPRead(datagrams.at(i), QHostAddress::LocalHost, 50000);
        i = (i + 1) % datagrams.size();
    }
    st.SetItemsProcessed(st.iterations());
    const bool letIn = !dispatcher.state().datagram.isEmpty();
    NamedProcess decoder(QStringLiteral("wsjtx"));
    dispatcher.wsjtUDPServerUDPRead(Datagrams::heartbeat(), QHostAddress::LocalHost, 50001);
    st.counters["heard_at_first"] = !letIn && !dispatcher.state().decoderCaption.isEmpty() ? 1 : 0;
}
BENCHMARK(BM_Decode_RealProcessTableNoDecoder);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
