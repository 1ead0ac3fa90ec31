#pragma once

#include <sys/resource.h>

#include <ctime>

namespace tulvex::tests {

/// The time that the test's thread spent working, and the most memory the process ever held.
struct Cost {
  static Cost now() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9,
            static_cast<double>(usage.ru_maxrss) / 1024.0};
  }
  double seconds, peakMegabytes;
};

}  // namespace tulvex::tests
