#pragma once

class AppEngine;

// Lays out the views of every document window again, in full: what the application object does
// when the engine invalidates the view layout (a placement or visibility change of the window
// layout), so that a video placement chosen anywhere takes effect at once.
// Threads: main thread only.
void relayoutDocumentWindows(AppEngine& engine);
