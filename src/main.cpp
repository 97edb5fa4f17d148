/*
 * Reads the options and then prints the help, prints the version or runs the game, with help
 * winning over version. A standard exception from any of these becomes a line on stderr and a
 * failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Game.h"
#include "Options.h"
#include "platform/host/Desktop.h"

int main(int argc, char** argv) {
  try {
    const Options options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (options.ShowHelp) {
      std::fputs(Options::kHelp, stdout);
    } else if (options.ShowVersion) {
      std::puts("GlimmerHaven " GAME_VERSION);
    } else {
      RunOnDesktop("GlimmerHaven", options.WindowSize, GameSetup(options.Mode));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimmerhaven: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
