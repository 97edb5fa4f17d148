/*
 * Runs the bake from the command line, passing one Bake through the steps in turn. A step that
 * throws ends the run with a message and a failure code, so RemoveStaleOutputs is reached only
 * after every step has returned.
 */
#include <cstdlib>
#include <iostream>

#include "bake/Bake.h"
#include "bake/Steps.h"

namespace {

/// Intermediate results are kept beside the output, unless the environment names another place.
Path CacheFolder(const Path& output) {
  const char* chosen = std::getenv("GLIMMERHAVEN_BAKE_CACHE");
  // Works on the text alone, so the folder need not exist: out/assets gives out/bake-cache.
  return chosen ? Path(chosen) : (output / "../bake-cache").lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: glimmerhaven_bake <content folder> <output folder>\n";
    return EXIT_FAILURE;
  }
  try {
    Bake bake(argv[1], argv[2], CacheFolder(argv[2]));
    CopyDocuments(bake);
    CopyFonts(bake);
    BakePictures(bake);
    BakeEffects(bake);
    BakeMusic(bake);
    bake.RemoveStaleOutputs();
  } catch (const std::exception& error) {
    std::cerr << "glimmerhaven_bake: error: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
