#pragma once

// Texts about a document's audio store for the user interface: the recording time left in a
// folder and the name of a document's channel layout. Main thread only (numbered texts).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

class FileManager;

class StoreInfoTexts {
public:
    // "3.0 GB remaining (4 hours and 39 minutes)" for the volume that holds folder, at the bytes
    // per second of a recording; empty when the volume cannot be asked.
    static void freeSpaceText(const std::string& folder, double bytesPerSecond, std::string& text);
    // The same text for freeBytes free on the volume.
    static std::string freeSpaceTextFor(int64_t freeBytes, double bytesPerSecond);
    // The layout of the loaded file, else of the recording file; false when neither is open.
    static bool getChannelDescription(FileManager& store, std::string& text);
    static std::string channelDescriptionFor(int channels);
    // Numbered text id with its printf-style fields (%s, %d, %i, %f, %.Nf) replaced in order by the
    // given texts; the arguments never act as format text, and a text with fewer or more fields than
    // arguments stays readable.
    static QString fillFields(int id, const QStringList& values);
};
