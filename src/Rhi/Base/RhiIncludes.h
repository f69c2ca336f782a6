#pragma once

// The one include of Qt's rendering hardware interface, private API in
// Qt 6.4 (linked through Qt6::GuiPrivate). Everything else includes this.

#include <QtGui/private/qrhi_p.h>
#include <QtGui/private/qshader_p.h>
