#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/number_format.h"

namespace {

// One amount per call, cycling through a spread of magnitudes so that every range of the unit
// tables and the plain and exponent paths are visited.
const std::array<double, 12> kAmounts = {
    42.0,     99999.0,  123456.7, 1234567.0, 9.9996e6, 3.2e11,
    1.2345e17, 4.56e29, 7.89e45,  1.5e70,    2.5e101,  6.0e150};

void BM_ShowNum(benchmark::State& state) {
    const int32_t format = static_cast<int32_t>(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        std::string text = tq::ShowNum(kAmounts[i], format);
        benchmark::DoNotOptimize(text);
        i = i + 1 == kAmounts.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_ShowNum)->ArgName("Set2")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// A single magnitude in each format: 10^exponent × 1.2345.
void BM_ShowNumMagnitude(benchmark::State& state) {
    const int32_t format = static_cast<int32_t>(state.range(0));
    const double amount = std::stod("1.2345e" + std::to_string(state.range(1)));
    for (auto _ : state) {
        std::string text = tq::ShowNum(amount, format);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ShowNumMagnitude)
    ->ArgNames({"Set2", "exp"})
    ->ArgsProduct({{0, 1, 2}, {3, 7, 20, 70, 130}});

void BM_ShowNumSmall(benchmark::State& state) {
    const double amount = 12.34567;
    for (auto _ : state) {
        std::string text = tq::ShowNumSmall(amount, 0);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ShowNumSmall);

void BM_ShowCostTime(benchmark::State& state) {
    int64_t seconds = 172799;
    for (auto _ : state) {
        std::string text = tq::ShowCostTime(seconds);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ShowCostTime);

}  // namespace
