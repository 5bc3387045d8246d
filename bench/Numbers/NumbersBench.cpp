// LargeNumber arithmetic beside the same operations on double, and the number formatter. Each
// benchmark also reports the heap allocations per operation ("allocs"), which must be 0 for every
// LargeNumber operation.
#define MARIGOLD_DEFINE_ALLOCATION_COUNTER
#include "Simulation/Numbers/LargeNumber.h"
#include "UI/GuiGame/GuiStringBuilder.h"
#include "bench/AllocationCounter.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>

namespace
{

constexpr size_t Count = 256;

// Operand pairs as the simulation meets them, at nearby exponents: full-precision mantissas
// (products of amounts and frame times, 28 to 29 digits, whose results must be rounded) in a and
// b; amounts made straight from doubles (15 digits, mostly exact results) in sa and sb. A
// balance and the incomes of successive frames (rates times frame times) that feed it.
struct Operands
{
    std::array<LargeNumber, Count> a, b, sa, sb, income;
    std::array<double, Count> da, db, dincome;
    LargeNumber balance;
    double dbalance = 0;

    Operands()
    {
        uint64_t state = 0x9E3779B97F4A7C15ull;
        auto next = [&state]
        {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            return double(state >> 11) / double(1ull << 53);
        };
        for (size_t i = 0; i < Count; ++i)
        {
            const int32_t exponent = int32_t(next() * 4);
            const double x = 1 + next() * 998, y = 1 + next() * 998;
            sa[i] = LargeNumber(x, exponent);
            sb[i] = LargeNumber(y, exponent + int32_t(next() * 2));
            a[i] = LargeNumber(x, exponent) * LargeNumber(float(next()));
            b[i] = LargeNumber(y, exponent + int32_t(next() * 2)) + LargeNumber(next() * 1000);
            da[i] = a[i].ToDouble();
            db[i] = b[i].ToDouble();
        }
        for (size_t i = 0; i < Count; ++i)
        {
            income[i] = LargeNumber(1 + next() * 998, int32_t(next() * 3)) *
                        LargeNumber(float(0.0166 + next() / 1000));
            dincome[i] = income[i].ToDouble();
        }
        balance = a[0] * LargeNumber(1.0, 3);
        dbalance = balance.ToDouble();
    }
};

const Operands& Data()
{
    static const Operands operands;
    return operands;
}

// Runs pass, which makes Count operations, once per iteration and reports allocations per
// operation.
template <class Pass>
void RunPasses(benchmark::State& state, Pass&& pass)
{
    const int64_t before = Bench::AllocationCount();
    for (auto _ : state)
        pass();
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(Count));
    const double allocations = double(Bench::AllocationCount() - before) / double(Count);
    state.counters["allocs"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

// Runs op over all pairs per iteration.
template <class Op>
void Run(benchmark::State& state, Op&& op)
{
    RunPasses(state,
              [&]
              {
                  for (size_t i = 0; i < Count; ++i)
                      op(i);
              });
}

void BM_LargeNumberAdd(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.a[i] + d.b[i]); });
}
void BM_DoubleAdd(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.da[i] + d.db[i]); });
}

void BM_LargeNumberAdd15Digits(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.sa[i] + d.sb[i]); });
}

// A full-precision result of earlier operations plus a short amount.
void BM_LargeNumberAddMixed(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.a[i] + d.sb[i]); });
}

// A balance fed by one income per frame: each sum is the next one's operand, a chain of dependent
// operations for LargeNumber and for double alike. The balance is handed out once per pass, so
// that on both sides the chain stays where the compiler keeps it (a double in a register): a
// hand-out at every step would make each step of the double wait for a store and a load of the
// one before it, several times the cost of its add.
template <class T>
void Accumulate(benchmark::State& state, const T& start, const std::array<T, Count>& incomes)
{
    RunPasses(state,
              [&]
              {
                  T balance = start;
                  for (size_t i = 0; i < Count; ++i)
                      balance = balance + incomes[i];
                  benchmark::DoNotOptimize(balance);
              });
}
void BM_LargeNumberAccumulate(benchmark::State& state)
{
    Accumulate(state, Data().balance, Data().income);
}
void BM_DoubleAccumulate(benchmark::State& state)
{
    Accumulate(state, Data().dbalance, Data().dincome);
}

void BM_LargeNumberMultiply(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.a[i] * d.b[i]); });
}
void BM_LargeNumberMultiply15Digits(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.sa[i] * d.sb[i]); });
}
// A full-precision amount times a short factor (a booster, a price multiplier).
void BM_LargeNumberMultiplyMixed(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.a[i] * d.sb[i]); });
}

void BM_DoubleMultiply(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.da[i] * d.db[i]); });
}

void BM_LargeNumberCompare(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.a[i] < d.b[i]); });
}
void BM_DoubleCompare(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(d.da[i] < d.db[i]); });
}

// A mantissa one or two steps of 1000 out of range, brought back (the decimal path), beside
// the double path's own steps on a double.
void BM_LargeNumberNormalise(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state,
        [&](size_t i)
        {
            const Ostrel::Decimal& m = (i & 1) != 0 ? d.a[i].Mantissa() : d.b[i].Mantissa();
            benchmark::DoNotOptimize(LargeNumber(m * LargeNumber::MUL_TABLE[1 + (i & 1)], int32_t(i & 3)));
        });
}
void BM_DoubleNormalise(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state,
        [&](size_t i)
        {
            double m = ((i & 1) != 0 ? d.da[i] : d.db[i]) * ((i & 1) != 0 ? 1e6 : 1e3);
            int32_t e = int32_t(i & 3);
            const int32_t k = int32_t(std::floor(std::log(std::fabs(m)) / std::log(1000.0)));
            e += k;
            m *= std::pow(1000.0, -k);
            benchmark::DoNotOptimize(m);
            benchmark::DoNotOptimize(e);
        });
}

void BM_LargeNumberFromDouble(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i) { benchmark::DoNotOptimize(LargeNumber(d.da[i])); });
}

void BM_GuiStringBuilderGet(benchmark::State& state)
{
    const Operands& d = Data();
    Run(state, [&](size_t i)
        { benchmark::DoNotOptimize(Ostrel::Game::GuiStringBuilder::Get(d.a[i], true, false)); });
}

BENCHMARK(BM_LargeNumberAdd);
BENCHMARK(BM_LargeNumberAdd15Digits);
BENCHMARK(BM_LargeNumberAddMixed);
BENCHMARK(BM_DoubleAdd);
BENCHMARK(BM_LargeNumberAccumulate);
BENCHMARK(BM_DoubleAccumulate);
BENCHMARK(BM_LargeNumberMultiply);
BENCHMARK(BM_LargeNumberMultiply15Digits);
BENCHMARK(BM_LargeNumberMultiplyMixed);
BENCHMARK(BM_DoubleMultiply);
BENCHMARK(BM_LargeNumberCompare);
BENCHMARK(BM_DoubleCompare);
BENCHMARK(BM_LargeNumberNormalise);
BENCHMARK(BM_DoubleNormalise);
BENCHMARK(BM_LargeNumberFromDouble);
BENCHMARK(BM_GuiStringBuilderGet);

} // namespace
