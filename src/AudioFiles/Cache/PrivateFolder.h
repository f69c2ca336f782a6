#pragma once

#include <QString>

// Folders that only the running user may enter: created with mode 0700, and refused when the
// path is a symbolic link, not a folder, or owned by someone else. Main thread only.
namespace PrivateFolder {

// Creates the folder (and missing parents) when needed; false when it is not a safe folder of
// ours afterwards. A folder of ours with wider rights is narrowed to 0700.
bool ensure(const QString& path);

// The running user's own base folder under the system temporary folder ("tonaspect-<uid>/"),
// or, when that one cannot be made safe, under the user's cache location. Ends with a slash;
// empty when neither works.
QString userBase();

} // namespace PrivateFolder
