#pragma once

// Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of byte strings.
//
// Threads: stateless; any thread.

#include <string>

std::string base64Encode(const std::string& bytes);
// Decodes up to the first character outside the alphabet ("=", a line break
// or anything else); bits left over at the end are dropped.
std::string base64Decode(const std::string& text);
