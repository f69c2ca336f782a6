#pragma once

#include <string>

// Files written under a hidden partial name beside their target and renamed over it only once
// they are complete, so that a failed or cut write never replaces the old file.
// Threads: any; nothing is shared.
namespace PartialFile {

// A new unique partial name in the target's folder (the file exists, empty); empty when the
// folder cannot be made or written.
std::string reserve(const std::string& target);
// Flushes the partial file to disk and renames it over the target; false (partial file kept)
// when either fails.
bool commit(const std::string& partial, const std::string& target);

} // namespace PartialFile
