#pragma once

// RHI diagnostics: lines go to the log as "RHI: <text>" at the debug level.
// Most of them are written only after a device teardown (generation 2 or
// more) so that a normal start stays quiet; rhiDiagnosticsOn tests both.

class QString;

bool isRhiDebugLogEnabled();
void logRhi(const QString& text);
// Generation 2 or more and the RHI debug log on.
bool rhiDiagnosticsOn();
// logRhi under rhiDiagnosticsOn.
void logRhiAfterTeardown(const QString& text);
