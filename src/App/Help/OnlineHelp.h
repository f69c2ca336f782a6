#pragma once

// The pages of the online manual: their addresses, and opening one with the
// desktop's browser, or, when the network is down or the browser cannot be
// started, a box that says where the manual can be had instead.
//
// Threads: main thread only.

#include <QString>
#include <QUrl>

class QWidget;

namespace OnlineHelp {

// The root of the manual's server (CommandLineOptions::HelpServer), ending in "/".
QString serverBase(int helpServer);
// base + web language code + "/doc/", then the anchor with "/" before its first "#"
// (or at its end when it has none).
QUrl pageUrl(int helpServer, const QString& webLanguageCode, const QString& anchor);
// Opens the page; false (after the box over parent) when it could not be opened.
bool show(const QUrl& url, QWidget* parent);
// A compiled help file beside the program, "TonalrixSurveyorEN.chm" for English and
// "TonalrixSurveyorDE.chm" for any other language; empty when it is not there.
QString compiledHelpFile(const QString& appFolder, bool english);

} // namespace OnlineHelp
