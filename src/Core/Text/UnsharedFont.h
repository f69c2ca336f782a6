#pragma once

// Fonts for text that a render thread lays out or draws.
//
// A QFont copy shares its private with the original, and Qt keeps the loaded
// font engine in that private. When a render thread draws with a font that the
// main thread also measures, each thread swaps in an engine of its own font
// cache and releases the other's, so one thread's FreeType faces are used or
// freed on the other (crashes in FT_Done_Face and FT_Get_PS_Font_Info). A
// render thread therefore sets and measures only unshared copies, made where
// they are used and dropped on the same thread.

#include <QFont>

// An equal font with a private of its own and no engine loaded yet.
QFont unsharedFont(const QFont& font);
