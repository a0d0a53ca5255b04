/*
 * Parses the arguments and runs the host: bad arguments exit with 2, a help request with 0,
 * otherwise Run's result is the exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "engine/core/CommandLine.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = engine::CommandLine::Parse(args, error);
  if (!options) {
    std::cerr << "tumbleball: " << error << '\n';
    return 2;
  }
  if (options->help) {
    std::cout << engine::CommandLine::Usage();
    return 0;
  }
  GameHost host(*options);
  return host.Run();
}
