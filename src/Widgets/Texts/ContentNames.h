#pragma once

#include <span>

// The English names, descriptions and categories of the built-in content that
// the user content translator translates (UTF-8).
std::span<const char* const> builtInContentNames();
