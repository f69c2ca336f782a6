#pragma once

// The writer settings that every video export shares: the quality preset index and the opening
// of the writer for an export (H.264, recorder quality from the preset, no direct-path demand).
// Threads: the GUI thread (opening the writer turns the event loop).

#include <QString>

class QVideoWriter;

// 0 to 3 stay; anything else becomes 2.
int clampExportQuality(int quality);
bool openExportVideoWriter(QVideoWriter& writer, const QString& path, int width, int height, int quality, double fps);
