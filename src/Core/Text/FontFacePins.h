#pragma once

// Keeps one main-thread font engine of every installed face alive for the process's life.
//
// Qt keeps its FreeType faces in a table per thread but counts their users across threads. The
// scene graph's render thread clones main-thread font engines for its glyph caches; when such a
// clone is the last user of a face, releasing it on the render thread frees the face while the
// main thread's table still holds it, and the next text the main thread lays out in that face
// reads freed memory (crashes in FT_Get_PS_Font_Info under QQuickText). A main-thread user that
// never goes away keeps every face alive.
//
// Main thread only, with the application object made; call again after fonts are added.

namespace FontFacePins {
void pinInstalledFaces();
}
