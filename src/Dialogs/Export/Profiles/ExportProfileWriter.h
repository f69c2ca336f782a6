#pragma once

#include <QString>

// Writes the export profile (".tqshot") beside an exported file: the environment, the main
// window, the presentation settings and the views, as a settings-profile document in UTF-8 with
// a byte-order mark. Uses the installed ExportProfileSource. Main thread only.
namespace ExportProfileWriter {

// The profile's path beside the exported file, or empty when the option is off, no document is
// open or writing failed (logged); never throws.
QString writeExportProfile(const QString& exportedFile);
// Builds the profile and writes it to path; throws NMException (IOException for the file).
void writeExportProfileFile(const QString& path);
// The exported file's path with its suffix replaced by "tqshot".
QString profilePathFor(const QString& exportedFile);

} // namespace ExportProfileWriter
