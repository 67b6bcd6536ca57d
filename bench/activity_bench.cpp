// A busy band, end to end: bursts of 100 Decode datagrams sent over loopback UDP to
// the whole program (offscreen), each one read, gated, interpreted, looked up in a
// generated 500 000-QSO log and placed in the Activity window. The time is from
// the first datagram sent to the last one handled and the window drawn. Aim: within 2.5 times what the
// lookups themselves (FindCall and WkdGrid) take for the same 100 decodes, which
// the bench measures beside each burst ("lookups_ms", "ratio").
//
// ORVANTA_BENCH_QSOS changes the log's size (for a quick run).

#include "CurrentUserRegistry.h"
#include "DatagramBuilder.h"
#include "GridLookup.h"
#include "LogLookups.h"
#include "HostLog.h"
#include "HostLogStore.h"
#include "MessageDispatcher.h"
#include "NamedProcess.h"
#include "OrvantaProgram.h"
#include "ProgramLauncher.h"
#include "QsoRecord.h"
#include "SampleHostLog.h"
#include "SystemProcessTable.h"
#include "SystemWindowSystem.h"
#include "TfrmMain.h"
#include "TfrmWSJTMonitor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct NoPrograms : ProgramLauncher
{
    bool startDetached(const QString &, const QStringList &, const QString &, QString *) override { return true; }
};

// The bench's own runtime and configuration folders, before any port reads them.
struct OwnFolders
{
    explicit OwnFolders(const QTemporaryDir &root)
    {
        const QString run = root.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    }
};

// Everything a burst needs, made once: the install folder, the program, a decoder.
struct Band
{
    Band()
    {
        SampleHostLog::Options options;
        options.folder = root.filePath(QStringLiteral("Lumbra"));
        options.qsoCount = qEnvironmentVariableIntValue("ORVANTA_BENCH_QSOS") > 0
                               ? qEnvironmentVariableIntValue("ORVANTA_BENCH_QSOS")
                               : 500000;
        SampleHostLog sample(options);
        if (!sample.make()) {
            error = sample.lastError();
            return;
        }
        registry.writeString(HostLog::EditorRegistryKey, QStringLiteral("IfShowOmniRig"), QStringLiteral("False"));
        messages = burst(options.folder + QStringLiteral("/db/logs.mdb"));

        const QString wsjtx = root.filePath(QStringLiteral("wsjtx"));
        QFile(wsjtx).open(QIODevice::WriteOnly);
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        port = probe.localPort();
        probe.close();
        QFile ini(root.filePath(QStringLiteral("Orvanta.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[TfrmMain]\r\ncbautowsjtx_Checked=True\r\nedWSJTX_Text=%1\r\nedIntUDPPort_Text=%2\r\n"
                                 "cbActivityShow_Checked=True\r\ncbOmniRig_Checked=False\r\n")
                      .arg(wsjtx)
                      .arg(port)
                      .toUtf8());
        ini.close();

        OrvantaProgram::Options programOptions;
        programOptions.settingsPath = ini.fileName();
        programOptions.messages = [this](bool, const QString &text) { error = text; };
        program = std::make_unique<OrvantaProgram>(
            OrvantaProgram::Ports{&processes, &windows, &registry, &programs, nullptr}, programOptions);
        bool started = false;
        QObject::connect(program.get(), &OrvantaProgram::startUpFinished, [&started] { started = true; });
        program->start();
        QElapsedTimer t;
        t.start();
        while (!started && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        decoderProcess = std::make_unique<NamedProcess>(QStringLiteral("wsjtx"));
        decoder.bind(QHostAddress::LocalHost, 0);
        Datagrams::StatusFields status;
        status.dxCall.clear();
        handle({Datagrams::heartbeat(), Datagrams::status(status)});
    }

    ~Band()
    {
        grid.reset();
        if (program)
            program->mainWindow().close();
    }

    // The calls of one period: worked ones from the log, the same portable, and new ones.
    QList<QByteArray> burst(const QString &logs)
    {
        QList<QByteArray> decodes;
        HostLogStore store(QStringLiteral("bench"));
        if (!store.open(logs))
            return decodes;
        const QList<QsoRecord> worked = store.lastQsos(store.logTable(QStringLiteral("Main")), 40);
        store.close();
        for (int i = 0; i < 100; ++i) {
            QString message;
            if (i % 5 == 4)
                message = QStringLiteral("CQ %1/P JO62").arg(worked.value(i % worked.size()).callSign);
            else if (i % 2 == 0 && !worked.isEmpty())
                message = QStringLiteral("CQ %1 JO62").arg(worked.value(i % worked.size()).callSign);
            else
                message = QStringLiteral("CQ %1%2%3 KO85")
                              .arg(QStringList{QStringLiteral("DL"), QStringLiteral("K"), QStringLiteral("JA"),
                                               QStringLiteral("VK"), QStringLiteral("ZS")}
                                       .at(i % 5))
                              .arg(i % 10)
                              .arg(QChar(u'A' + i % 26) + QStringLiteral("QZ"));
            decodes << Datagrams::decode(message);
            const QStringList words = message.split(QLatin1Char(' '));
            lookups << std::make_pair(words.at(1), words.at(2));
        }
        return decodes;
    }

    // What the lookups alone take for the burst's stations: FindCall and the
    // new-locator test, as the Activity window asks them for each CQ.
    qint64 lookupsOnly()
    {
        if (!grid)
            grid = std::make_unique<GridLookup>(program->lookups());
        QElapsedTimer t;
        t.start();
        int found = 0;
        for (const auto &[call, locator] : lookups) {
            found += program->lookups().FindCall(call, QStringLiteral("14"), QStringLiteral("FT8")).value_or(-1);
            found += grid->WkdGrid(locator, QStringLiteral("FT8")).value_or(false);
        }
        benchmark::DoNotOptimize(found);
        return t.nsecsElapsed();
    }

    // Sends the datagrams and waits until the program has handled every one.
    qint64 handle(const QList<QByteArray> &datagrams)
    {
        int handled = 0;
        const QMetaObject::Connection counting = QObject::connect(
            &program->dispatcher(), &MessageDispatcher::datagramHandled, [&handled] { ++handled; });
        QElapsedTimer t;
        t.start();
        for (const QByteArray &d : datagrams)
            decoder.writeDatagram(d, QHostAddress::LocalHost, port);
        while (handled < datagrams.size() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The window drawn with the new entries counts too.
        QCoreApplication::processEvents();
        const qint64 ns = t.nsecsElapsed();
        QObject::disconnect(counting);
        return ns;
    }

    QTemporaryDir root;
    OwnFolders folders{root};
    QString error;
    CurrentUserRegistry registry;
    SystemWindowSystem windows;
    SystemProcessTable processes;
    NoPrograms programs;
    quint16 port = 0;
    QList<QByteArray> messages;
    QList<std::pair<QString, QString>> lookups; // call and locator of each decode
    std::unique_ptr<OrvantaProgram> program;
    std::unique_ptr<GridLookup> grid;
    std::unique_ptr<NamedProcess> decoderProcess;
    QUdpSocket decoder;
};

Band *g_band = nullptr;

void BM_BurstOf100DecodesUdpToScreen(benchmark::State &state)
{
    Band &band = *g_band;
    if (!band.error.isEmpty() || band.messages.size() != 100) {
        state.SkipWithError(qPrintable(QStringLiteral("set-up failed: ") + band.error));
        return;
    }
    double burstNs = 0, lookupsNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        band.handle({Datagrams::clear()});
        state.ResumeTiming();
        const qint64 ns = band.handle(band.messages);
        state.SetIterationTime(double(ns) / 1e9);
        state.PauseTiming();
        burstNs += double(ns);
        lookupsNs += double(band.lookupsOnly());
        state.ResumeTiming();
    }
    state.counters["cells"] = band.program->monitorWindow().board().nextCell();
    state.counters["lookups_ms"] = lookupsNs / double(state.iterations()) / 1e6;
    state.counters["ratio"] = lookupsNs > 0 ? burstNs / lookupsNs : 0;
}
BENCHMARK(BM_BurstOf100DecodesUdpToScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)
    ->Repetitions(3)->ReportAggregatesOnly(true)->ComputeStatistics("p99", [](const std::vector<double> &v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[std::min(s.size() - 1, std::size_t(double(s.size()) * 0.99))];
    });

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Band band;
    g_band = &band;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_band = nullptr;
    return 0;
}
