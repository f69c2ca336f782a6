#pragma once

#include <string>

class AppEngine;
class SessionHandle;
class WaveViewLoadListener;

// Opens an audio file in a new window on a new document and activates it. When the file cannot
// be opened the store has shown why, the window is closed again and the result is null: no
// half-open document stays behind. Main thread only.
SessionHandle* openFileInNewWindow(
    AppEngine& engine, const std::string& path, WaveViewLoadListener* listener);
