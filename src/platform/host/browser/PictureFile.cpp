/*
 * Leaves both steps of loading a picture to the page, passing just the file name.
 */
#include "platform/render/gl/PictureFile.h"

#include "platform/host/browser/Imports.h"

bool PictureFile::Prepare(const Texture& texture) { return PagePreparePicture(texture.File().c_str()); }

void PictureFile::Upload(const Texture& texture) { PageUploadPicture(texture.File().c_str()); }
