#pragma once

#include <string>

/// How a baked picture gets into GL. The desktop decodes its file on the spot; the browser's host has a definition of
/// its own, in which the page downloads and decodes it meanwhile.
namespace PictureFile {

/// Whether the picture can be uploaded now. If not, it is on its way.
bool Prepare(const std::string& file);

/// Fills the bound texture with a prepared picture.
void Upload(const std::string& file);

}  // namespace PictureFile
