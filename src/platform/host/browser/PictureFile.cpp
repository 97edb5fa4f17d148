#include "platform/render/gl/PictureFile.h"

#include "platform/host/browser/Imports.h"

bool PictureFile::Prepare(const std::string& file) { return PagePreparePicture(file.c_str()); }

void PictureFile::Upload(const std::string& file) { PageUploadPicture(file.c_str()); }
