/*
 * Keeps one RtMidi output and one input in function-local statics, which the getters fill and the
 * release functions empty. A pointer handed out is valid until the matching release; a getter
 * called after that makes a new object.
 */
#include "Audio/Midi/SharedMidiPorts.h"

#include "Core/Log/Logger.h"

#include <RtMidi.h>

#include <memory>

namespace {

constexpr unsigned inputQueueLimit = 100;

std::unique_ptr<RtMidiOut>& midiOut()
{
    static std::unique_ptr<RtMidiOut> object;
    return object;
}

std::unique_ptr<RtMidiIn>& midiIn()
{
    static std::unique_ptr<RtMidiIn> object;
    return object;
}

} // namespace

RtMidiOut* sharedMidiOut()
{
    auto& object = midiOut();
    if (!object) {
        try {
            // When the constructor throws, the assignment does not happen and the slot stays
            // empty.
            object = std::make_unique<RtMidiOut>(RtMidi::UNSPECIFIED, "RtMidi Output Client");
        } catch (const RtMidiError& error) {
            logError(error.getMessage());
        }
    }
    return object.get();
}

RtMidiIn* sharedMidiIn()
{
    auto& object = midiIn();
    if (!object) {
        try {
            object = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, "RtMidi Input Client", inputQueueLimit);
        } catch (const RtMidiError& error) {
            logError(error.getMessage());
        }
    }
    return object.get();
}

// RtMidiOutDevice keeps its pointer from construction and uses it in its destructor, so such
// devices must be gone before this call.
void releaseSharedMidiOut()
{
    midiOut().reset();
}

void releaseSharedMidiIn()
{
    midiIn().reset();
}
