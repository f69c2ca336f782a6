#pragma once

// Forwards Qt's own messages into the log as "[Qt:<category>] <text>": debug
// messages at the debug level (only when the log level is 4 or more), warnings
// as warnings, critical and fatal messages as errors, info as messages.
//
// Threads: Qt calls it on whichever thread emits; it keeps no state, the log
// serialises the writes.

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
