/*
 * Reads the command line, starts the server and keeps the main thread waiting until SIGINT or
 * SIGTERM arrives. An exception during preparation or start ends the program with code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "devserver/dev_server.h"
#include "devserver/veteran_device.h"

int main(int argc, char** argv) {
  // The seed is drawn afresh at each start unless `--seed` replaces it, which makes a run's draws
  // repeatable.
  tulvex::dev::ServerOptions options{.port = 8080, .seed = std::random_device()()};
  std::string account = "new";
  std::filesystem::path device;

  CLI::App cli("The Tulvex development server. It listens on loopback only.");
  cli.add_option("--port", options.port, "0 takes any free port")->check(CLI::Range(0, 65535))->capture_default_str();
  cli.add_option("--home", options.home, "Folder that keeps the state (default: memory only)");
  cli.add_option("--account", account, "How new accounts start")->check(CLI::IsMember({"new", "veteran"}));
  cli.add_option("--device", device, "With --account veteran: a client's documents, to mark stories and hints seen");
  cli.add_option("--trace", options.trace, "File that gets a line for each request");
  cli.add_option("--content", options.content, "Folder that holds served/")->capture_default_str();
  cli.add_option("--seed", options.seed, "Seed of the server's draws (default: a fresh one)");
  CLI11_PARSE(cli, argc, argv);
  options.veteran = account == "veteran";

  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  // New threads inherit the mask of the thread that creates them.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  try {
    // The device is prepared before the server starts to listen. Without `--account veteran`,
    // `--device` has no effect.
    if (options.veteran && !device.empty()) tulvex::dev::prepareVeteranDevice(device, options.content);
    const tulvex::dev::DevServer server(options);
    // With `--port 0` this line is how the caller learns the real port; `endl` flushes it at once,
    // even into a pipe.
    std::cout << "listening on " << server.port() << std::endl;
    int received = 0;
    // After a signal the block ends, which destroys the server.
    sigwait(&stops, &received);
  } catch (const std::exception& fault) {
    std::cerr << "tulvex-server: " << fault.what() << '\n';
    return 1;
  }
}
