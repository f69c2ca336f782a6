#pragma once

// The user's standard folders and the files shipped with the program. The
// folders come from QStandardPaths with "/" separators; none is created here,
// and each is empty when Qt knows no such location.
//
// Threads: main thread (QStandardPaths and the application object).

#include <QString>

#include <string>

QString documentsFolder();
std::string documentsFolderStdString();
QString picturesFolder();
std::string picturesFolderStdString();
QString moviesFolder();
// Ends in "/"; empty when Qt knows no such location.
QString appDataFolder();

// The absolute path of a file or folder shipped with the program: beside the
// executable, else in "../Resources/", else in "../../../../../Resources/"
// from the executable's folder. When none exists, the "../Resources/" path.
QString findResourceFile(const QString& name);
