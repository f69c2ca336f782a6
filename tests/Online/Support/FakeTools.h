#pragma once

// Stand-ins for the downloader and the JavaScript runtime: small Python
// scripts in a tools folder. The downloader answers "--version" with the
// text of "version.txt" beside it and "-U" by exiting 0, or by hanging when
// "update-hangs" exists there; the runtime answers "--version" with the text
// of "deno-version.txt", or fails when "deno-fails" exists.

#include <QString>

namespace OnlineTest {

void writeFakeDownloader(const QString& toolsFolder);
void writeFakeRuntime(const QString& toolsFolder);
void writeText(const QString& path, const QByteArray& text);
// Processes whose command line holds the text.
int processesMentioning(const QString& text);

} // namespace OnlineTest
