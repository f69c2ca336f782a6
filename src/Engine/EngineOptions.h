#pragma once

// The option values the engine and its states read. They are named after the attributes of the
// main option set; once that set reaches the engine, these reads move there.
// Threads: main thread; the states copy what the audio threads need.
struct EngineOptions {
    bool enableLevelMeter = true;
    bool loopSelection = false;
    bool lockSelection2 = false;
    bool useVideo = false;
    bool disableSleepWhileRecording = true;
    double fadeInOutTimeMs2 = 10.0;
    double clearRecordingTimeS = 0.0;
};
