/*
 * Parses the options and plays the game; a PlatformError becomes one line on stderr and exit code
 * 1.
 */
#include <cstdio>

#include "app/App.h"
#include "platform/Clock.h"
#include "platform/PlatformError.h"

int main(int argc, char** argv) {
  int exitCode = 0;
  auto options = ember::ParseCommandLine(argc, argv, exitCode);
  if (!options) return exitCode;
  try {
    // Declared before the app, which keeps a reference to it, so that it is destroyed after the
    // app.
    ember::platform::SystemClock clock;
    ember::App app(*options, clock);
    return app.RunWindowed();
  } catch (const ember::platform::PlatformError& error) {
    std::fprintf(stderr, "emberguard: %s\n", error.what());
    return 1;
  }
}
