#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace tulvex::tests {

/// Whether the sanitizers, which reserve vast address space of their own, leave no room for a limit on it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSpaceIsOurs = false;
#else
inline constexpr bool kAddressSpaceIsOurs = true;
#endif

/// Runs `work` in a child process that may take only `spareMegabytes` more address space than it holds: 0 when `work`
/// holds, 1 when it does not, 2 when it let an exception out, as `std::bad_alloc`, and -1 when the child was killed.
inline int inLittleMemory(size_t spareMegabytes, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = pages * sysconf(_SC_PAGESIZE) + (spareMegabytes << 20);
    const rlimit limit{most, most};
    setrlimit(RLIMIT_AS, &limit);
    try {
      _exit(work() ? 0 : 1);
    } catch (...) {
      _exit(2);
    }
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tulvex::tests
