#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

// What finding and opening the media of an export profile needs of the engine, the main window
// and the sample library. The main window implements it; tests use doubles. Main thread only;
// not owned.
class ShotMediaHost {
public:
    struct OpenView {
        int number = 0;
        std::string filePath; // UTF-8; empty for a document without a file
    };

    virtual ~ShotMediaHost() = default;

    // The open views in the engine's order; a document shown in several windows has several.
    virtual std::vector<OpenView> openViews() const = 0;
    // The sample's file in the local sample library, downloaded or not; nullopt when the
    // catalogue does not list it.
    virtual std::optional<QString> sampleLocalPath(const QString& sample) const = 0;
    // Makes sure the catalogued sample is downloaded (asking the user, with its progress window);
    // its path, or empty when it was not downloaded. fileName gets the catalogue's file name.
    virtual QString ensureSampleDownloaded(const QString& sample, QString& fileName) = 0;
    // Opens the file as File > Open does, with the engine's open mode 2 meanwhile.
    virtual bool openFile(const QString& path) = 0;
};
