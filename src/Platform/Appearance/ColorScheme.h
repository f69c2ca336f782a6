#pragma once

// The appearance the user interface is drawn in.
enum class ColorScheme { Unknown, Light, Dark };
