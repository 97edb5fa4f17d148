#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Each "test" here plays the game to a screen and saves a picture of it.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fputs("usage: glimmerhaven_shots DIR [--gtest_filter=...]\n", stderr);
    return EXIT_FAILURE;
  }
  std::filesystem::create_directories(argv[1]);
  std::filesystem::current_path(argv[1]);
  return RUN_ALL_TESTS();
}
