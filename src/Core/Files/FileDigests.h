#pragma once

// SHA-256 digests of files and the check of a file against its expected size
// and digest. A digest text is 64 lower-case hexadecimal digits.
//
// Threads: stateless; any thread.

#include <QString>

#include <cstdint>

namespace IO {

// Empty when the file cannot be opened or read.
QString fileSha256(const QString& path);
// True when the file exists, has exactly the expected size and its digest
// equals the expected text (letter case included). A file that cannot be
// read, and an absent or empty expected text, never verify.
bool verifyFile(const QString& path, int32_t expectedSize, const char* expectedDigest);

} // namespace IO
