#pragma once

#include <QString>

#include <vector>

class FileFormatData;
class FileManager;

// The channel set-up stored for a file, applied to the audio store it was opened into, and the
// choice of the channels that take part in correlation. Main thread only.
class ChannelSetup {
public:
    // Roles stored for another channel count are dropped (from the record too). With
    // narrowToAudio the store shows only the audio channels that its roles name.
    static void apply(FileFormatData& record, FileManager& store, bool narrowToAudio);
    // The channel indices, ascending: the audio channels when the roles fit the store, else all.
    static std::vector<int> correlationChannels(const FileManager& store, QString& description);
};
