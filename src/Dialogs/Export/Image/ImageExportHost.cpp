#include "Dialogs/Export/Image/ImageExportHost.h"

namespace {
ImageExportHost* s_host = nullptr;
}

void ImageExportHost::install(ImageExportHost* host) { s_host = host; }

ImageExportHost* ImageExportHost::installed() { return s_host; }
