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

// Rounds per turn so that one turn of `work` takes about `seconds`.
template <class Work>
std::int64_t roundsFor(double seconds, Work& work) {
  std::int64_t rounds = 1;
  while (rounds < (std::int64_t(1) << 30) && secondsFor(rounds, work) < seconds) rounds *= 2;
  return rounds;
}

}  // namespace vanto::bench
