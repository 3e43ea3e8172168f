// SPDX-FileCopyrightText: 2026-2027 TALMIQ
// SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
#include "Numerals.h"

#include <benchmark/benchmark.h>

#include <QStringList>

// Each iteration runs one operation over all 3999 numbers; "per_call" is the time of one call.
namespace {

// Serves both as the last number in the lists and as the calls per iteration in perCall, so the
// per-call figure holds only while each benchmark makes one call per list entry.
constexpr int kCount = 3999;

QStringList allNumbers()
{
    QStringList out;
    for (int n = 1; n <= kCount; ++n)
        out << QString::number(n);
    return out;
}

void perCall(benchmark::State &state)
{
    // The rate is kCount times the iterations divided by the elapsed time, and kInvert turns it
    // into seconds per call: a pass of 4 ms gives about 1,000,000 calls a second, so about 1 µs.
    state.counters["per_call"] = benchmark::Counter(
        kCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

QStringList allNumerals()
{
    QStringList out;
    for (const QString &n : allNumbers())
        out << vorsani::ZetOmNaarLetters(n);
    return out;
}

void BM_ZetOmNaarLetters(benchmark::State &state)
{
    // Built before the timed loop, so that making the strings is not measured.
    const QStringList numbers = allNumbers();
    for (auto _ : state)
        for (const QString &n : numbers)
            benchmark::DoNotOptimize(vorsani::ZetOmNaarLetters(n));
    perCall(state);
}

void BM_ZetOmNaarGetal(benchmark::State &state)
{
    // The input is what ZetOmNaarLetters returns, so a change there also changes what this
    // benchmark measures.
    const QStringList numerals = allNumerals();
    for (auto _ : state)
        for (const QString &r : numerals)
            benchmark::DoNotOptimize(vorsani::ZetOmNaarGetal(r));
    perCall(state);
}

void BM_ControleerLetters(benchmark::State &state)
{
    const QStringList numerals = allNumerals();
    for (auto _ : state) {
        for (const QString &r : numerals) {
            // A new string for each call keeps an earlier message from carrying over; making it is
            // part of the measured time.
            QString melding;
            benchmark::DoNotOptimize(vorsani::ControleerLetters(r, melding));
        }
    }
    perCall(state);
}

// Wrong numerals go through the whole rule list to find the message: each numeral with an I added.
void BM_ControleerLetters_wrong(benchmark::State &state)
{
    QStringList numerals = allNumerals();
    for (QString &r : numerals)
        r += QLatin1Char('I');
    for (auto _ : state) {
        for (const QString &r : numerals) {
            QString melding;
            benchmark::DoNotOptimize(vorsani::ControleerLetters(r, melding));
        }
    }
    // The added letter lengthens the strings, not the list, so kCount is still the number of
    // calls.
    perCall(state);
}

} // namespace

BENCHMARK(BM_ZetOmNaarLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZetOmNaarGetal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControleerLetters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ControleerLetters_wrong)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
