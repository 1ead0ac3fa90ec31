/*
 * Keeps the registry of benchmarks and the program's entry point. Benchmark objects enter
 * themselves by name during static initialisation, then main runs the one named on the command
 * line, or all of them in order of name. Each call of report can mark the shared suite as missed,
 * which turns the exit code to 1.
 */
#include "benchmarks/bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace tulvex::bench {
namespace {

struct Suite {
  std::map<std::string_view, void (*)()> benchmarks;
  bool missed = false;
};

// Built at first use, so registrations from other source files work whatever order their static
// objects are initialised in.
Suite& suite() {
  static Suite suite;
  return suite;
}

}  // namespace

Benchmark::Benchmark(std::string_view name, void (*run)()) { suite().benchmarks[name] = run; }

double medianMs(int runs, const std::function<void()>& work) {
  std::vector<double> times;
  while (runs-- > 0) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(times);
  // An even count gives the upper middle time, index 2 of 4. At least one run is needed, or there
  // is no element to read.
  return times[times.size() / 2];
}

void report(std::string_view what, double figure, double atMost, std::string_view unit) {
  const bool met = figure <= atMost;
  suite().missed |= !met;
  fmt::print("{:<64} {:9.2f} {}   target: at most {:.2f}   {}\n", what, figure, unit, atMost, met ? "ok" : "MISSED");
}

}  // namespace tulvex::bench

int main(int argc, char** argv) {
  auto& suite = tulvex::bench::suite();
  if (argc > 1 && !suite.benchmarks.contains(argv[1])) {
    fmt::print(stderr, "There is no benchmark named {}.\n", argv[1]);
    return 2;
  }
  for (const auto& [name, run] : suite.benchmarks) {
    if (argc == 1 || name == argv[1]) run();
  }
  return suite.missed ? 1 : 0;
}
