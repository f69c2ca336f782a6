#pragma once

// Qt Multimedia explains its encoder choices only in its logging categories:
// these turn every "qt.multimedia*" category on and forward all Qt messages
// into the program's log (then to the handler that was installed before).
//
// Threads: forwardQtMultimediaDiagnostics on the GUI thread; the handler runs
// on whatever thread emits a Qt message and only formats and logs.

#include <QtGlobal>

class QMessageLogContext;
class QString;

// Installs the handler once per process; later calls do nothing.
void forwardQtMultimediaDiagnostics();
void qtMultimediaMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
