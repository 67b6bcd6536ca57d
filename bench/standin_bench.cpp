// The stand-in host log as its users meet it: how long a start takes until the
// editor answers (the aim: well under a second, so every program test can start
// its own), one sent window request, and a whole logged-QSO transfer (eight
// field writes and the save click).

#include "LumbraProcess.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_StartUntilEditorAnswers(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        LumbraProcess lumbra;
        state.ResumeTiming();
        if (!lumbra.start())
            state.SkipWithError("Lumbra_Log3 did not start");
        state.PauseTiming();
        lumbra.stop();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUntilEditorAnswers)->Unit(benchmark::kMillisecond);

void BM_SentGetText(benchmark::State &state)
{
    LumbraProcess lumbra;
    if (!lumbra.start()) {
        state.SkipWithError("Lumbra_Log3 did not start");
        return;
    }
    const LumbraProcess::Handle editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    const LumbraProcess::Handle selector = lumbra.findChild(editor, 0, QStringLiteral("TcxLookupComboBox"));
    for (auto _ : state)
        benchmark::DoNotOptimize(lumbra.text(selector, 20));
}
BENCHMARK(BM_SentGetText)->Unit(benchmark::kMicrosecond);

void BM_LoggedQsoTransfer(benchmark::State &state)
{
    LumbraProcess lumbra;
    if (!lumbra.start()) {
        state.SkipWithError("Lumbra_Log3 did not start");
        return;
    }
    using Handle = LumbraProcess::Handle;
    const Handle editor = lumbra.findWindow(QStringLiteral("TfmEditNewQso"));
    const Handle p1 = lumbra.nthChild(editor, QStringLiteral("TPanel"), 1);
    const Handle panelA = lumbra.findChild(p1, 0, QStringLiteral("TPanel")) ? p1 : lumbra.nthChild(editor, QStringLiteral("TPanel"), 2);
    const Handle fields = lumbra.nthChild(panelA, QStringLiteral("TPanel"), 4);
    const Handle saveBar = lumbra.findChild(editor, p1, QStringLiteral("TToolBar"));
    const struct
    {
        const char *cls;
        int n;
        const char *text;
    } writes[] = {{"TdxButtonEdit", 1, "DL1XYZ"}, {"TdxEdit", 6, "JO62QM"}, {"TRzComboBox", 1, "-12"},
                  {"TRzComboBox", 2, "05"},       {"TdxLookupEdit", 1, "FT8"}, {"TComboBox", 2, "14.074.15"},
                  {"TEdit", 7, "tnx"},            {"TdxMemo", 1, "WKD"}};
    for (auto _ : state) {
        // Every write walks afresh, as the companion's does.
        for (const auto &w : writes)
            lumbra.setText(lumbra.nthChild(fields, QLatin1String(w.cls), w.n), QLatin1String(w.text));
        lumbra.click(saveBar, 0, 0);
    }
}
BENCHMARK(BM_LoggedQsoTransfer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
