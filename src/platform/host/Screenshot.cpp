/*
 * Writes a picture to a PNG file through stb.
 */
#include "platform/host/Screenshot.h"

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>

void Screenshot::SavePng(const std::string& file) const {
  // The size of a pixel serves as its channel count; stride 0 means rows without gaps.
  if (!stbi_write_png(file.c_str(), Width, Height, sizeof(Pixel), Pixels.data(), 0)) {
    throw std::runtime_error(file + " cannot be written");
  }
}
