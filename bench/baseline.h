// Every benchmark here is read against a baseline that writes the same pixels
// the plainest way, timed in the same run right after the operation: the
// label names the baseline, `baseline_ns` is its time per iteration and
// `ratio` the operation's time over the baseline's.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace vanto::bench {

template <class Operation, class Baseline>
void runAgainst(benchmark::State& state, const std::string& baselineName, Operation operation, Baseline baseline) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  for (auto _ : state) {
    operation();
    benchmark::ClobberMemory();
  }
  const auto operationDone = Clock::now();
  const auto iterations = state.iterations();
  for (benchmark::IterationCount i = 0; i < iterations; ++i) {
    baseline();
    benchmark::ClobberMemory();
  }
  const auto baselineDone = Clock::now();
  const double operationNs = std::chrono::duration<double, std::nano>(operationDone - started).count();
  const double baselineNs = std::chrono::duration<double, std::nano>(baselineDone - operationDone).count();
  state.SetLabel("vs " + baselineName);
  state.counters["baseline_ns"] = baselineNs / static_cast<double>(iterations);
  state.counters["ratio"] = operationNs / baselineNs;
}

}  // namespace vanto::bench
