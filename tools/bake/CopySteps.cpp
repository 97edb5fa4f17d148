/*
 * Publishes the content's YAML documents and two font faces from `FONT_DIR` with their bytes
 * unchanged, bypassing the cache.
 */
#include "bake/Bake.h"
#include "bake/Steps.h"

void CopyDocuments(Bake& bake) {
  for (const Path& source : bake.Sources(".yaml")) bake.Publish(bake.ResourcePath(source) + ".yaml", ReadFile(source));
}

void CopyFonts(Bake& bake) {
  for (const char* face : {"Mplus1-Medium.otf", "Mplus1-Bold.otf"}) {
    bake.Publish(Path("Fonts") / face, ReadFile(Path(FONT_DIR) / face));
  }
}
