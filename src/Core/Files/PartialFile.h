#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

// Files written under a hidden partial name beside their target and renamed over it only once
// they are complete, so that a failed or cut write never replaces the old file. The steps below
// serve writers whose bytes come from a library writing by path; IO::WholeFileWriter writes the
// program's own bytes through them.
// Threads: any; nothing is shared.
namespace PartialFile {

// prefix + name + tail, for a file in folder: name is cut (at a UTF-8 character boundary) as far
// as needed for the file name to fit the folder's file system and the whole path the system's
// limit. Empty when not even prefix + tail fits. Also names the files kept beside others.
std::string fittedName(
    const std::string& folder, const std::string& prefix, const std::string& name, const std::string& tail);
// The folder holding the path ("." for a bare name).
std::string folderOf(const std::string& path);
// A new unique partial name in the target's folder (free; not created); empty when the folder
// cannot be made or written.
std::string reserve(const std::string& target);
// Gives an open partial file the rights it is to have (mode, else those of the target it is to
// replace, else a new file's under the umask) and flushes it to disk; false, with errno set, when
// the flush fails.
bool settle(int fd, const std::string& target, std::optional<mode_t> mode = {});
// Renames the partial file over the target in one step (readers see the old file or the new one)
// and syncs the target's folder, so that the new name outlasts a power cut; false, with errno set,
// when either fails.
bool moveOver(const std::string& partial, const std::string& target);
// Settles a partial file that another writer has written and closed (with mode, as settle takes
// it), and moves it over the target; false, with errno set, when any step fails (removing what is
// left is the caller's).
bool commit(const std::string& partial, const std::string& target, std::optional<mode_t> mode = {});

} // namespace PartialFile
