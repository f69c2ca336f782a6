#pragma once

// Which audio files the program opens and saves, and what format a file on disk has. Used by the
// open, save and export dialogs and the file information beside them. The filters are computed
// on first use and kept for the run; the probe may start ffprobe and then blocks for up to its
// time limit. Main thread in practice; nothing is shared but the two filter texts.

#include <QString>

#include <string>

class AudioFileTypes {
public:
    // "*.ext" patterns, separated by one blank, of every extension the program can open.
    static QString openFileFilter();
    // The patterns of the five formats a document can be saved in; supported tells whether the
    // extension (case-sensitive, without the dot) is one of them.
    static QString saveFileFilter(const QString& extension, bool& supported);
    // The sample rate, channels and bits per sample of a file (bits 0 for compressed data); false
    // with all three 0 when no reader knows the file.
    static bool probeAudioFile(const std::string& path, int& sampleRate, int& channels, int& bitsPerSample);

    // libsndfile's bits per sample of a subtype of its format word; 0 for compressed subtypes.
    static int bitsOfSubtype(int format);
};
