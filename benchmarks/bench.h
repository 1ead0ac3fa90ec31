#pragma once

#include <functional>
#include <string_view>

namespace tulvex::bench {

/// Registers a benchmark: `const Benchmark kSprites("sprites", measureSprites);`. `tulvex-bench NAME` runs one alone.
struct Benchmark {
  Benchmark(std::string_view name, void (*run)());
};

/// The median time of that many runs, in milliseconds.
double medianMs(int runs, const std::function<void()>& work);

/// Prints a figure beside the most it may be. A miss makes the run exit with a failure.
void report(std::string_view what, double figure, double atMost, std::string_view unit = "ms");

}  // namespace tulvex::bench
