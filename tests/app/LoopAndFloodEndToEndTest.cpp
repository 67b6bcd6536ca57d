// The program under a flood of datagrams, and with its own rebroadcast coming
// back: the program in this process (offscreen) over real loopback UDP, a running
// process named like the decoder, the stand-in host log as a separate process.

#include "DatagramBuilder.h"
#include "DatagramQueue.h"
#include "ProgramRig.h"
#include "TfrmWSJTMonitor.h"
#include "UdpEndpoints.h"
#include "WindowSocketClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class Loop : public ::testing::Test, public ProgramRig
{
public:
    // Saved QSOs with this call in the host log's current log.
    int savedWith(const QString &call)
    {
        int n = 0;
        const QJsonArray rows = control.call(QStringLiteral("standin.lastQsos"), {{QStringLiteral("count"), 1000}})
                                    .toArray();
        for (const QJsonValue &row : rows)
            n += row.toObject().value(QStringLiteral("callSign")).toString() == call;
        return n;
    }

    WindowSocketClient control;
};

// Memory of this process, in kilobytes: now, and the most since the mark was reset.
qint64 statusValue(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
qint64 residentKb() { return statusValue("VmRSS:"); }
qint64 peakResidentKb() { return statusValue("VmHWM:"); }
void resetPeakResident()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The system's own count for the UDP socket bound to this port: datagrams it
// dropped because the socket's buffer was full, and bytes waiting in it.
struct SocketCounts
{
    qint64 drops = 0;
    qint64 waitingBytes = 0;
};
SocketCounts socketCounts(quint16 port)
{
    SocketCounts c;
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile f(QString::fromLatin1(table));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const QByteArray &line : lines.mid(1)) {
            const QList<QByteArray> cols = line.simplified().split(' ');
            if (cols.size() < 13 || cols.at(1).split(':').value(1).toUInt(nullptr, 16) != port)
                continue;
            c.waitingBytes += cols.at(4).split(':').value(1).toLongLong(nullptr, 16);
            c.drops += cols.last().toLongLong();
        }
    }
    return c;
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The longest the event loop of this thread went without running a 10 ms timer:
// in wall time, and in this thread's own processor time (which a machine busy
// with other work does not lengthen).
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_wall.start();
        m_cpu = threadCpuNs();
        m_timer.start();
    }
    void tick()
    {
        maxWallMs = qMax(maxWallMs, m_wall.restart());
        const qint64 cpu = threadCpuNs();
        maxCpuMs = qMax(maxCpuMs, (cpu - m_cpu) / 1000000);
        m_cpu = cpu;
    }
    qint64 maxWallMs = 0;
    qint64 maxCpuMs = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_wall;
    qint64 m_cpu = 0;
};

// Each datagram of the flood ends in "#" and its number in six digits, after its
// last field, where the handling reads nothing.
QByteArray numbered(QByteArray datagram, int n)
{
    return datagram + '#' + QByteArray::number(n).rightJustified(6, '0');
}

int numberOf(const QByteArray &datagram)
{
    if (datagram.size() < 7 || datagram.at(datagram.size() - 7) != '#')
        return -1;
    return datagram.right(6).toInt();
}

} // namespace

// With the rebroadcast reaching the program's own listener (as a listener on the
// rebroadcast port would), a logged QSO is handled once and saved once.
TEST_F(Loop, aDatagramPassedOnNeverComesBackIntoTheHandling)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("gbRebroadcast_Checked=True\r\n")));
    program->endpoints().setRebroadcastTarget(QHostAddress::LocalHost, port);
    QSignalSpy handled(&program->dispatcher(), &MessageDispatcher::datagramHandled);
    const int before = savedWith(QStringLiteral("K1LOOP"));

    Datagrams::QsoFields qso;
    qso.dxCall = QStringLiteral("K1LOOP");
    send(Datagrams::qsoLogged(qso));
    ASSERT_TRUE(waitFor([&] { return savedWith(QStringLiteral("K1LOOP")) > before; }, 10000));
    // Two more transfers' time for a copy to come round and be saved again.
    QTest::qWait(4500);
    EXPECT_EQ(savedWith(QStringLiteral("K1LOOP")), before + 1);
    EXPECT_EQ(handled.count(), 1);
}

using Flood = Loop;

// 100 000 datagrams of every kind at full speed: the windows stay responsive, every
// datagram the system delivers is handled in order, the logged QSO among them is
// saved once, and the memory the backlog took is given back.
TEST_F(Flood, hundredThousandMixedDatagramsAtFullSpeed)
{
    ASSERT_NO_FATAL_FAILURE(startProgram(QStringLiteral("cbActivityShow_Checked=True\r\n")));
    ASSERT_TRUE(program->monitorWindow().isVisible());

    constexpr int Count = 100000;
    constexpr int LoggedAt = Count / 2;
    QList<QByteArray> flood;
    flood.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        QByteArray d;
        switch (i % 100) {
        case 0:
            d = Datagrams::heartbeat();
            break;
        case 1: {
            Datagrams::StatusFields status;
            status.dial = 14074000 + quint64(i % 3000);
            status.dxCall = QStringLiteral("K%1FLD").arg(i % 10);
            status.txEnabled = false;
            d = Datagrams::status(status);
            break;
        }
        case 2:
            d = Datagrams::clear();
            break;
        case 3:
            d = DatagramBuilder(4).utf8(QStringLiteral("WSJT-X")); // a Reply, which a decoder never sends
            break;
        case 4:
            d = DatagramBuilder(99).utf8(QStringLiteral("WSJT-X")); // a type nobody knows
            break;
        case 5:
            d = QByteArray("no magic number at all");
            break;
        case 6:
            d = Datagrams::decode(QStringLiteral("CQ DX K1ABC FN42")).left(25); // cut short
            break;
        default:
            // One in ten are stations calling CQ, which the log is asked about; the
            // rest are steps of other QSOs.
            d = Datagrams::decode(i % 10 != 0 ? QStringLiteral("K1ABC W%1XYZ R-%2").arg(i % 10).arg(i % 20 + 1)
                                             : QStringLiteral("CQ %1%2%3 JO%4")
                                                   .arg(QStringList{QStringLiteral("DL"), QStringLiteral("K"),
                                                                    QStringLiteral("JA"), QStringLiteral("VK")}
                                                            .at(i % 4))
                                                   .arg(i % 10)
                                                   .arg(QChar(u'A' + i % 26) + QStringLiteral("QX"))
                                                   .arg(10 + i % 90));
        }
        if (i == LoggedAt) {
            Datagrams::QsoFields qso;
            qso.dxCall = QStringLiteral("K1FLOOD");
            d = Datagrams::qsoLogged(qso);
        }
        flood << numbered(d, i);
    }
    const int savedBefore = savedWith(QStringLiteral("K1FLOOD"));

    QList<int> order;
    order.reserve(Count);
    const QMetaObject::Connection noting =
        QObject::connect(&program->dispatcher(), &MessageDispatcher::datagramHandled,
                         [&] { order << numberOf(program->dispatcher().state().datagram); });
    QTest::qWait(200);
    const qint64 startKb = residentKb();
    resetPeakResident();
    const qint64 dropsBefore = socketCounts(port).drops;
    StallWatch stalls;

    // The decoder's place, sending from a thread of its own as fast as the system
    // takes them. What the system drops for a full socket buffer never reaches the
    // program; the logged QSO waits until there is room for it, so it gets in.
    std::atomic<bool> sent{false};
    std::thread sender([&] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        for (int i = 0; i < Count; ++i) {
            if (i == LoggedAt) {
                QElapsedTimer room;
                room.start();
                while (socketCounts(port).waitingBytes > 0 && room.elapsed() < 10000)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            const QByteArray &d = flood.at(i);
            ::sendto(fd, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr *>(&to), sizeof to);
        }
        ::close(fd);
        sent = true;
    });
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuAtStart = threadCpuNs();
    const auto dropped = [&] { return socketCounts(port).drops - dropsBefore; };
    const bool allHandled = waitFor([&] { return sent && order.size() + dropped() >= Count; }, 120000);
    sender.join();
    const qint64 handledMs = clock.elapsed();
    const qint64 cpuMs = (threadCpuNs() - cpuAtStart) / 1000000;
    QObject::disconnect(noting);
    const qint64 drops = dropped();
    const qint64 peakKb = peakResidentKb();
    QTest::qWait(300);
    const qint64 finalKb = residentKb();

    std::printf("flood: %lld datagrams handled of %d in %lld ms, %lld ms of processor time (%lld dropped by the system for a full socket "
                "buffer); memory %lld kB at the start, %lld kB at the peak, %lld kB after; longest event-loop gap "
                "%lld ms (%lld ms of its own processor time)\n",
                static_cast<long long>(order.size()), Count, static_cast<long long>(handledMs),
                static_cast<long long>(cpuMs), static_cast<long long>(drops), static_cast<long long>(startKb), static_cast<long long>(peakKb),
                static_cast<long long>(finalKb), static_cast<long long>(stalls.maxWallMs),
                static_cast<long long>(stalls.maxCpuMs));
    RecordProperty("handled", int(order.size()));
    RecordProperty("dropped", int(drops));
    RecordProperty("startKb", int(startKb));
    RecordProperty("peakKb", int(peakKb));
    RecordProperty("finalKb", int(finalKb));
    RecordProperty("maxGapMs", int(stalls.maxWallMs));

    EXPECT_TRUE(allHandled) << order.size() << " of " << Count << " handled, " << drops << " dropped";
    EXPECT_EQ(order.size() + drops, Count) << "every datagram the system delivered is handled";
    EXPECT_TRUE(order.contains(LoggedAt));
    bool inOrder = true;
    for (qsizetype i = 1; i < order.size(); ++i)
        inOrder = inOrder && order.at(i) > order.at(i - 1);
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(waitFor([&] { return savedWith(QStringLiteral("K1FLOOD")) == savedBefore + 1; }, 10000));
    QTest::qWait(2500);
    EXPECT_EQ(savedWith(QStringLiteral("K1FLOOD")), savedBefore + 1) << "saved once";
    EXPECT_LT(stalls.maxCpuMs, 100) << "the event loop never waits for the handling";
    // A machine busy with other work may hold the thread back; a handling that
    // holds the event loop shows here too.
    EXPECT_LT(stalls.maxWallMs, 1000);
    // The address sanitizer holds freed memory back by design; elsewhere it comes back.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(finalKb - startKb, 20 * 1024) << "the backlog's memory is given back";
#endif
}
