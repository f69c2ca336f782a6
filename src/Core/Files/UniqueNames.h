#pragma once

// Names that do not clash: the next free numbered file name, temporary file
// names, folders with random names, random text and UUID texts.
//
// Threads: any thread; the numbered-name pattern is compiled once,
// thread-safely. Two callers asking for the next free name of one path at
// the same time get the same answer: callers serialise.

#include <QString>

#include <cstdint>
#include <string>

namespace IO {

// The path itself when nothing exists there; otherwise the stem, "_", the
// first free number above the path's own number (0 when it has none) and the
// extension. A path without an extension of word characters is returned as
// it is.
QString nextFreeFileName(const QString& path);
std::string nextFreeFileName(const std::string& path);

// The full path of a new temporary file made from the template (six "X" are
// made unique; without them a dot and six characters are appended), and
// optionally its file name alone. The file itself is removed again before
// the call returns; both are empty when it could not be created.
void makeTempFileName(QString& name, const QString& templateName, QString* fileNameOnly = nullptr);
// The same with "/" separators; a null template makes a hidden file in the
// system's temporary folder.
std::string makeTempFilePath(const char* templateName);
QString makeTempFilePath();

// `length` characters of A-Z, a-z and 0-9, from a freshly seeded generator.
std::string randomString(int length);
// Creates a folder with a new random name of 10 characters inside the base
// folder; the out path ends in "/". Whether the creation succeeded is left
// to the caller to check.
void makeRandomFolder(std::string& path, const char* baseFolder);

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", lower-case hexadecimal.
std::string makeUuidString();
// A new random UUID, its fields big-endian.
void makeUuidBytes(uint8_t bytes[16]);
void uuidBytesToString(std::string& text, const uint8_t bytes[16]);

} // namespace IO
