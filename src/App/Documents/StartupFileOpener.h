#pragma once

// Opens the files the program was asked to open (its command line, the system's
// open requests) into documents, each in a window of its own. A file that cannot
// be opened leaves the run going: the document layer has logged and shown why.
//
// Threads: main thread only, while the engine has its implementation.

#include <QString>
#include <QStringList>

class AppEngine;

namespace StartupFileOpener {

enum class OnFailure { GoOn, Stop };

// A relative path is taken from baseFolder (the working folder the program was
// started in). Returns how many of the files opened.
int openFiles(AppEngine& engine, const QStringList& paths, const QString& baseFolder,
    OnFailure onFailure = OnFailure::GoOn);

} // namespace StartupFileOpener
