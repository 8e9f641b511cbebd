// Timing an operation against its baselines in turns, in one process: each
// turn times the operation and then every baseline over the same rounds, and
// the figures are the medians over the turns, so that a change of clock speed
// or a neighbour's load weighs on all of them alike. For every baseline the
// row shows `<name>_ns` (its median time per round) and `vs_<name>` (the
// operation's median time over the baseline's).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanto::bench {

inline double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Seconds for `rounds` calls of work.
template <class Work>
double secondsFor(std::int64_t rounds, Work& work) {
  const auto start = std::chrono::steady_clock::now();
  for (std::int64_t i = 0; i < rounds; ++i) {
    work();
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One thing timed in turns: a call that does one turn's work and returns its
// seconds per round (it may prepare its pixels first, untimed).
struct Timed {
  std::string name;
  std::function<double()> turn;
};

// Times the operation and its baselines in turns: the first turn of each is
// left out (it warms the caches), then `turns` more are taken. The row's time
// is the operation's median per round (set as manual time: register the
// benchmark with UseManualTime() and Iterations(1)).
inline void timeInTurns(benchmark::State& state, const Timed& operation, const std::vector<Timed>& baselines,
                        int turns) {
  std::vector<double> operationTimes;
  std::vector<std::vector<double>> baselineTimes(baselines.size());
  for (auto _ : state) {
    for (int turn = 0; turn <= turns; ++turn) {
      const double seconds = operation.turn();
      if (turn > 0) operationTimes.push_back(seconds);
      for (std::size_t i = 0; i < baselines.size(); ++i) {
        const double baselineSeconds = baselines[i].turn();
        if (turn > 0) baselineTimes[i].push_back(baselineSeconds);
      }
    }
    state.SetIterationTime(median(operationTimes));
  }
  const double operationMedian = median(operationTimes);
  for (std::size_t i = 0; i < baselines.size(); ++i) {
    const double baselineMedian = median(baselineTimes[i]);
    state.counters[baselines[i].name + "_ns"] = baselineMedian * 1e9;
    state.counters["vs_" + baselines[i].name] = operationMedian / baselineMedian;
  }
}

// A counter's name for a baseline named in words: "reading the bytes" gives
// reading_the_bytes.
inline std::string counterName(std::string name) {
  for (char& c : name)
    if (c == ' ' || c == '-') c = '_';
  return name;
}

// For a row that the benchmark's own loop times: the operation runs under it,
// then the operation and its baseline are timed in seven turns of the same
// number of calls, and the row gets `<baseline>_ns` and `vs_<baseline>` from
// the medians of the turns.
template <class Operation, class Baseline>
void runAgainst(benchmark::State& state, const std::string& baselineName, Operation operation, Baseline baseline) {
  for (auto _ : state) {
    operation();
    benchmark::ClobberMemory();
  }
  constexpr int kTurns = 7;
  const std::int64_t rounds = std::max<std::int64_t>(state.iterations() / kTurns, 1);
  std::vector<double> operationTimes, baselineTimes;
  for (int turn = 0; turn < kTurns; ++turn) {
    operationTimes.push_back(secondsFor(rounds, operation));
    baselineTimes.push_back(secondsFor(rounds, baseline));
  }
  const std::string name = counterName(baselineName);
  state.counters[name + "_ns"] = median(baselineTimes) / double(rounds) * 1e9;
  state.counters["vs_" + name] = median(operationTimes) / median(baselineTimes);
}

// Rounds per turn so that one turn of `work` takes about `seconds`.
template <class Work>
std::int64_t roundsFor(double seconds, Work& work) {
  std::int64_t rounds = 1;
  while (rounds < (std::int64_t(1) << 30) && secondsFor(rounds, work) < seconds) rounds *= 2;
  return rounds;
}

}  // namespace vanto::bench
