#pragma once

// zlib streams (RFC 1950, nothing before or after) of byte strings.
//
// Threads: stateless; any thread.

#include <cstddef>
#include <string>

namespace IO {

// Expansion stops with a failure beyond this many bytes.
constexpr size_t kMaxInflatedSize = size_t(256) << 20;

// Compresses the whole input at level 9; false (output untouched) when
// compression cannot start or the input is 4 GiB or more.
bool deflateString(const std::string& input, std::string& output);
// True when the input starts with a complete zlib stream, now expanded into
// output; bytes after the stream are ignored. Corrupt or cut input, and a
// stream that would expand beyond maxSize, give false with the bytes
// expanded before the failure (at most maxSize) in output.
bool inflateString(const std::string& input, std::string& output, size_t maxSize = kMaxInflatedSize);

} // namespace IO
