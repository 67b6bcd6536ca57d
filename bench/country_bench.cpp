// Country resolution over the stand-in host log's full country files (some 340
// entity rows, 19 500 exceptions): how many callsigns FindCountry resolves per
// second, for a mix of calls as a busy band decodes them, and for each kind alone.

#include "AdoXmlRecordset.h"
#include "CountryResolver.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#ifndef ORVANTA_COUNTRY_DATA_DIR
#error "ORVANTA_COUNTRY_DATA_DIR must name standin/data"
#endif

namespace {

const CountryResolver &resolver()
{
    static const CountryResolver *loaded = [] {
        auto *r = new CountryResolver;
        QString error;
        if (!r->Load(QStringLiteral(ORVANTA_COUNTRY_DATA_DIR) + QDir::separator(), &error)) {
            std::cerr << qPrintable(error) << '\n';
            std::exit(1);
        }
        return r;
    }();
    return *loaded;
}

QStringList plainCalls()
{
    return {QStringLiteral("K1ABC"),  QStringLiteral("W7XYZ"),   QStringLiteral("N5ZZ"),    QStringLiteral("DL1ABC"),
            QStringLiteral("JA1XYZ"), QStringLiteral("VK2ABC"),  QStringLiteral("UA9ABC"),  QStringLiteral("PY2ABC"),
            QStringLiteral("ZL1AB"),  QStringLiteral("G4ABC"),   QStringLiteral("F5ABC"),   QStringLiteral("EA3ABC"),
            QStringLiteral("IK2ABC"), QStringLiteral("VE3ABC"),  QStringLiteral("LU1ABC"),  QStringLiteral("ZS6ABC"),
            QStringLiteral("BY1AB"),  QStringLiteral("HL1AB"),   QStringLiteral("OH2ABC"),  QStringLiteral("SM5ABC"),
            QStringLiteral("ON4ABC"), QStringLiteral("PA3ABC"),  QStringLiteral("YB1ABC"),  QStringLiteral("9A1AB"),
            QStringLiteral("SP5ABC"), QStringLiteral("OK1ABC"),  QStringLiteral("HA5AB"),   QStringLiteral("YO3AB"),
            QStringLiteral("UR5AB"),  QStringLiteral("CT1ABC"),  QStringLiteral("KH6ABC"),  QStringLiteral("KL7ABC"),
            QStringLiteral("VU2ABC"), QStringLiteral("A61AB"),   QStringLiteral("5B4AB"),   QStringLiteral("RA3ABC")};
}

QStringList portableCalls()
{
    return {QStringLiteral("KH6/W1AW"),    QStringLiteral("W1AW/4"),    QStringLiteral("DL1ABC/P"),
            QStringLiteral("W1AW/QRP"),    QStringLiteral("EA8/DL1ABC"), QStringLiteral("VP2E/W1AW"),
            QStringLiteral("F/G4ABC"),     QStringLiteral("OH2/DL1ABC/P"), QStringLiteral("W1AW/MM"),
            QStringLiteral("LU1ABC/2")};
}

// Every thousandth exception of the file.
QStringList exactCalls()
{
    AdoXmlRecordset table;
    table.load(CountryResolver::ExceptionFilePath(QStringLiteral(ORVANTA_COUNTRY_DATA_DIR) + QDir::separator()));
    const int callsign = table.columnIndex(QStringLiteral("Callsign"));
    QStringList calls;
    for (qsizetype row = 0; row < table.rowCount(); row += 1000)
        calls << table.value(row, callsign);
    return calls;
}

QStringList unknownCalls()
{
    return {QStringLiteral("Q1ABC"), QStringLiteral("QQ9ZZ"), QStringLiteral("0A1B"), QStringLiteral("1X1ABC")};
}

// Six plain calls to one portable, one exact and one unknown, roughly.
QStringList mixedCalls()
{
    QStringList mix;
    const QStringList plain = plainCalls(), portable = portableCalls(), exact = exactCalls(), unknown = unknownCalls();
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 6; ++j)
            mix << plain.at((i * 6 + j) % plain.size());
        mix << portable.at(i % portable.size()) << exact.at(i % exact.size()) << unknown.at(i % unknown.size());
    }
    return mix;
}

void run(benchmark::State &state, const QStringList &calls)
{
    const CountryResolver &r = resolver();
    qsizetype i = 0;
    for (auto _ : state) {
        QString dxcc;
        benchmark::DoNotOptimize(r.FindCountry(calls.at(i), dxcc));
        if (++i == calls.size())
            i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FindCountry_Mix(benchmark::State &state) { run(state, mixedCalls()); }
void BM_FindCountry_Plain(benchmark::State &state) { run(state, plainCalls()); }
void BM_FindCountry_Portable(benchmark::State &state) { run(state, portableCalls()); }
void BM_FindCountry_Exact(benchmark::State &state) { run(state, exactCalls()); }
void BM_FindCountry_Unknown(benchmark::State &state) { run(state, unknownCalls()); }

void BM_LoadCountryFiles(benchmark::State &state)
{
    for (auto _ : state) {
        CountryResolver r;
        benchmark::DoNotOptimize(r.Load(QStringLiteral(ORVANTA_COUNTRY_DATA_DIR) + QDir::separator()));
    }
}

} // namespace

BENCHMARK(BM_FindCountry_Mix);
BENCHMARK(BM_FindCountry_Plain);
BENCHMARK(BM_FindCountry_Portable);
BENCHMARK(BM_FindCountry_Exact);
BENCHMARK(BM_FindCountry_Unknown);
BENCHMARK(BM_LoadCountryFiles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
