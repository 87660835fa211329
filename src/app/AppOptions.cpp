/*
 * Turns the command line into an AppOptions: text options are parsed into local strings first and
 * reach the optional fields only when non-empty.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include "app/Version.h"

namespace ember {

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
  AppOptions options;
  CLI::App cli{"Emberguard: a team of heroes against waves of enemies.", "emberguard"};
  std::string server, dataDir;
  cli.add_option("--server", server, "Play against the server at this base address (http://host:port/api/)");
  cli.add_option("--data-dir", dataDir, "Keep preferences, the local server's database and the log here");
  cli.add_flag("--verbose", options.verbose, "Also print the debug log to the terminal");
  cli.set_version_flag("--version", std::string(kVersion));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Prints the help, version or error text and returns its code: zero for --help and --version,
    // non-zero for a bad option.
    exitCode = cli.exit(error);
    return std::nullopt;
  }
  if (!server.empty()) {
    // A missing final slash is added: host/api becomes host/api/.
    if (server.back() != '/') server += '/';
    options.server = server;
  }
  if (!dataDir.empty()) options.dataDir = dataDir;
  return options;
}

}  // namespace ember
