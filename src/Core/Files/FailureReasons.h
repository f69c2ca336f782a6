#pragma once

// The system's reasons that a file could not be written, as the user reads them in a message.
// Threads: any; the texts are in the language of the translators installed at the call.

#include <QString>

namespace IO {

// The reason in the program's language when it is the C library's text of a full disk, a file
// too large, a refused permission, a read-only file system, an exceeded quota or a missing file
// or folder; any other reason as given.
QString translatedReason(const QString& reason);

// The text followed by the translated reason, "text (reason)"; the text alone without a reason.
QString withReason(const QString& text, const QString& reason);
// The same for the log, untranslated.
QString withReasonForLog(const QString& text, const QString& reason);

} // namespace IO
