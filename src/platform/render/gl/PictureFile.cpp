#include "platform/render/gl/PictureFile.h"

#include <stdexcept>

#include "platform/render/gl/Gl.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>

bool PictureFile::Prepare(const std::string&) { return true; }

void PictureFile::Upload(const std::string& file) {
  int width = 0;
  int height = 0;
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, nullptr, STBI_rgb_alpha);
  if (!pixels) throw std::runtime_error(file + ": " + stbi_failure_reason());
  SetPixels(width, height, pixels);
  stbi_image_free(pixels);
}
