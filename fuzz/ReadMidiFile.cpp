// Reads arbitrary bytes as a Standard MIDI File and walks what was read.
#include "Platform/MidiFile/MidiFile.h"
#include "Platform/MidiFile/MidiTuning.h"

#include <cstddef>
#include <cstdint>

// Parses straight from memory and goes on only with input the reader accepts. The values are
// discarded, since only reading them matters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    midifile::MidiFile midi;
    if (!midi.readBytes(data, size))
        return 0;
    midi.doTimeAnalysis();
    for (int track = 0; track < midi.getTrackCount(); ++track) {
        for (const midifile::MidiEvent& event : midi[track]) {
            // Key numbers are asked of note events only and tuning changes of SysEx only, but the
            // tempo is asked of every event, whatever its kind.
            if (event.isNoteOn() || event.isNoteOff())
                (void)event.getKeyNumber();
            if (event.isSysEx())
                (void)MidiTuning::parseSingleNoteTuningChange(event.message);
            (void)event.tempoMicroseconds();
        }
    }
    return 0;
}
