#pragma once

#include <QBasicMutex>

#include <memory>

class DeviceOptionsManager;
class PlayerBase;
class RecorderBase;

namespace Options {
class KalventGraphOptions;
}

// The only makers of recorders and players: they choose the implementation from the device
// options. Threads: main thread. The caller owns what they return.

// The sound generator's recorder when that input is selected; otherwise the recorder of the
// recording interface kind, or, with followSelectedInput, of the selected input's kind.
std::unique_ptr<RecorderBase> createRecorder(
    DeviceOptionsManager& options, Options::KalventGraphOptions& optionSet, bool followSelectedInput);
// A bus of the shared output mixer when the shared output is on (not for kinds 4 and 8 nor for
// output selector 1); otherwise a device player.
std::unique_ptr<PlayerBase> createPlayer(
    DeviceOptionsManager* options, QBasicMutex* mutex, int kind, int outputSelector);
