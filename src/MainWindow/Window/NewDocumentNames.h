#pragma once

#include <QString>

// Names of the documents that the combine, split and convert commands make, built from the title
// of the source window read as a file path ("take.wav" gives "take_L.wav").
class NewDocumentNames {
public:
    // The title's folder (when neither empty nor "."), its complete base name, addition and, when
    // the title has one, its suffix after a dot.
    static QString withAddition(const QString& title, const QString& addition);
    // The parts of a new format that differ from the current one: "_48k" or "_44100", "_32f" or
    // "_24bit", "_mono" or "_stereo", in that order. Bit depths are the types 0 16-bit, 1 24-bit
    // and 2 32-bit float.
    static QString formatAddition(
        int newRate, int newBitDepth, int newChannels, int rate, int bitDepth, int channels);
};
