#pragma once

// The format a new take needs, taken from the device options when a document is chosen for it.
struct RecordingRequirement {
    int sampleRate = 0;
    int channels = 0;
    int bitDepth = 0;
    bool video = false;
    bool log = false;
};
