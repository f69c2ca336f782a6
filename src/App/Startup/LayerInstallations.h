#pragma once

// The program's objects at the points that lower layers declare for it and that the other
// start-up steps leave empty: the pitch colours of the settings layer, the ruler labels' font,
// the note-name notation of the font table, the times in data-export file names and the graph
// window's label and handle atlases.
//
// Threads: main thread, during the application object's initialisation. The installed objects
// live for the rest of the run.
namespace LayerInstallations {

void install();

} // namespace LayerInstallations
