#pragma once

#include <cstddef>
#include <string>

// Files written under a hidden partial name beside their target and renamed over it only once
// they are complete, so that a failed or cut write never replaces the old file.
// Threads: any; nothing is shared.
namespace PartialFile {

// prefix + name + tail, for a file in folder: name is cut (at a UTF-8 character boundary) as far
// as needed for the file name to fit the folder's file system and the whole path the system's
// limit. Empty when not even prefix + tail fits. Also names the files kept beside others.
std::string fittedName(
    const std::string& folder, const std::string& prefix, const std::string& name, const std::string& tail);
// A new unique partial name in the target's folder (free; not created); empty when the folder
// cannot be made or written.
std::string reserve(const std::string& target);
// Flushes the partial file to disk and renames it over the target; false (partial file kept)
// when either fails.
bool commit(const std::string& partial, const std::string& target);
// Writes the bytes to a new partial file and commits it over the target. False, with the
// system's reason ("No space left on device"), no partial file left and the target as it was,
// when any step fails.
bool writeWhole(const std::string& target, const char* data, size_t size, std::string& reason);

} // namespace PartialFile
