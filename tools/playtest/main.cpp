/*
 * Turns the command line into run options, parses the whole script and hands it to a Runner that
 * writes to standard output. The exit code is the Runner's own result, 2 when the script cannot be
 * opened or std::invalid_argument is thrown, and 1 for other standard exceptions.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Runner.h"
#include "platform/PlatformError.h"

namespace {

int Play(int argc, char** argv) {
  ember::playtest::RunOptions options;
  CLI::App cli{"Plays a script against the real game and server, with no window.", "playtest"};
  std::string dataDir, server, scriptPath;
  cli.add_option("--seed", options.seed, "The random seed");
  cli.add_option("--data-dir", dataDir, "Keep the game's files here instead of a fresh temporary folder");
  cli.add_option("--server", server, "Play against this server instead of the game's own");
  cli.add_option("--lang", options.language, "The game's language")->check(CLI::IsMember({"en", "ko"}));
  cli.add_option("--latency", options.latency, "Frames between a request and its reply")->check(CLI::NonNegativeNumber);
  cli.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
  // On --help or a bad option this macro returns from Play with CLI11's own exit code.
  CLI11_PARSE(cli, argc, argv);
  if (!dataDir.empty()) options.dataDir = dataDir;
  // options.server ends in a slash whichever way the option was typed.
  if (!server.empty()) options.server = server.back() == '/' ? server : server + "/";

  std::stringstream text;
  if (scriptPath == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream file(scriptPath);
    if (!file) {
      std::cerr << "playtest: cannot read " << scriptPath << "\n";
      return 2;
    }
    text << file.rdbuf();
  }
  try {
    // Parsing comes before the Runner is built, so a malformed script stops before anything is
    // played.
    const auto script = ember::playtest::Script::Parse(text.str());
    ember::playtest::Runner runner(options, std::cout);
    return runner.Run(script);
  } catch (const std::invalid_argument& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Play(argc, argv);
  } catch (const std::exception& error) {  // what the parsing of the options and the script leave uncaught
    std::cerr << "playtest: " << error.what() << "\n";
    return 1;
  }
}
