#pragma once

#include "platform/render/Texture.h"

/// How a baked picture gets into GL. The desktop unpacks its file on the spot; the browser's host has a definition of
/// its own, in which the page downloads and decodes it meanwhile.
namespace PictureFile {

/// Whether the picture can be uploaded now. If not, it is on its way.
bool Prepare(const Texture& texture);

/// Fills the bound texture with a prepared picture.
void Upload(const Texture& texture);

}  // namespace PictureFile
