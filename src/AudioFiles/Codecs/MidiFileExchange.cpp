/*
 * Turns note sliders into a multi-track MIDI file and a MIDI file's notes into a slider snapshot.
 * Export first collects the events of every line in memory; only then does the multi-track writer
 * send its bytes through a small stream adapter into the whole-file writer, whose commit ends the
 * job. Import has the parsed file compute event times in seconds, then pairs note-offs with open
 * note-ons track by track. The two directions share no state.
 */
#include "AudioFiles/Codecs/MidiFileExchange.h"

#include "AudioFiles/Store/NoteSliderLines.h"
#include "AudioFiles/Store/NoteSliderSnapshot.h"
#include "Core/Files/WholeFileWriter.h"
#include "Platform/MidiFile/MIDIFileWriteMultiTrack.h"
#include "Platform/MidiFile/MIDIFileWriteStream.h"
#include "Platform/MidiFile/MIDIMultiTrack.h"
#include "Platform/MidiFile/MIDITrackWriter.h"
#include "Platform/MidiFile/MidiBytes.h"
#include "Platform/MidiFile/MidiFile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int ticksPerQuarter = 100;
// tickOf multiplies seconds by ticksPerQuarter alone, which holds only while a quarter note lasts
// exactly one second; another tempo here needs a matching factor there.
constexpr uint32_t microsecondsPerQuarter = 1'000'000;
constexpr int channel = 0;
constexpr int noteOnVelocity = 127;
constexpr int noteOffVelocity = 64;

// Rounded half away from zero; a time that cannot be stored becomes the nearest one that can.
uint32_t tickOf(float seconds)
{
    const double ticks = std::round(static_cast<double>(seconds) * ticksPerQuarter);
    // Written as a negation so that NaN, for which each comparison is false, also ends here
    // instead of reaching the cast.
    if (!(ticks > 0.0))
        return 0;
    return static_cast<uint32_t>(std::min(ticks, static_cast<double>(MidiBytes::maxVarLength)));
}

// ±200 cents over the signed 14-bit range, rounded to nearest, ties to even.
int pitchBendOf(float cents)
{
    // 50 cents give 50 / 200 * 8191 = 2047.75, so a bend of 2048; NaN or an infinite value gives
    // 0, no bend.
    const double value = std::nearbyint(static_cast<double>(cents) / 200.0 * 8191.0 + 1e-11);
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -32768.0, 32767.0)) : 0;
}

void addNote(jdkmidi::MIDITrackWriter& writer, const SliderHarmonicNote& note, uint32_t begin, uint32_t end,
    bool pitchBends)
{
    // Widened first so that adding 12 cannot overflow. Index 57 gives key 69, which importMidiFile
    // reads back as 440 Hz; indexes -12 to 115 fit.
    const int64_t number = int64_t { note.noteIndex } + 12;
    if (number < 0 || number > 127)
        return;
    // A bend belongs to the channel, not to the note, so it is sent even for 0 cents to undo the
    // previous note's, and ahead of the note-on so that the note starts bent.
    if (pitchBends)
        writer.pitchBend(begin, channel, pitchBendOf(note.cents));
    writer.noteOn(begin, channel, static_cast<int>(number), noteOnVelocity);
    writer.noteOff(end, channel, static_cast<int>(number), noteOffVelocity);
}

// The MIDI writer's bytes, into the file's writer.
class WholeFileStream : public jdkmidi::MIDIFileWriteStream {
public:
    explicit WholeFileStream(IO::WholeFileWriter& file)
        : m_file(file)
    {
    }
    bool write(const uint8_t* data, size_t size) override
    {
        return m_file.write(reinterpret_cast<const char*>(data), size);
    }

private:
    // Not owned; it must outlive the stream, so exportMidiFile declares the file first.
    IO::WholeFileWriter& m_file;
};

} // namespace

bool exportMidiFile(const NoteSliderLines& sliders, const std::string& pathUtf8, bool pitchBends,
    bool overtones, QString& reason)
{
    const int trackCount = overtones ? 3 : 2;
    const int overtoneTrack = 1;
    const int fundamentalTrack = overtones ? 2 : 1;
    jdkmidi::MIDIMultiTrack tracks(trackCount);
    jdkmidi::MIDITrackWriter writer(tracks);

    writer.selectTrack(0);
    writer.addText(0, jdkmidi::MIDITrackWriter::textInstrumentName, "control track");
    writer.addText(0, jdkmidi::MIDITrackWriter::textCopyright, "Tonalrix Surveyor");
    writer.addTimeSignature(0, 4, 2, 18, 8);
    writer.addTempo(0, microsecondsPerQuarter);

    writer.selectTrack(fundamentalTrack);
    writer.addText(0, jdkmidi::MIDITrackWriter::textInstrumentName, "fundamental");
    if (overtones) {
        writer.selectTrack(overtoneTrack);
        writer.addText(0, jdkmidi::MIDITrackWriter::textInstrumentName, "overtones");
    }

    for (int line = 0; line < sliders.lineCount(); ++line) {
        const uint32_t begin = tickOf(sliders.lineBegin(line));
        const uint32_t end = tickOf(sliders.lineEnd(line));
        if (const std::optional<SliderHarmonicNote> fundamental = sliders.harmonic(line, 0)) {
            writer.selectTrack(fundamentalTrack);
            addNote(writer, *fundamental, begin, end, pitchBends);
        }
        const int32_t selected = sliders.selectedHarmonic(line);
        // Harmonic 0 is the fundamental, already written above; going on would write the same note
        // twice.
        if (!overtones || selected == 0)
            continue;
        if (const std::optional<SliderHarmonicNote> harmonic = sliders.harmonic(line, selected)) {
            writer.selectTrack(overtoneTrack);
            addNote(writer, *harmonic, begin, end, pitchBends);
        }
    }

    IO::WholeFileWriter file(QString::fromStdString(pathUtf8));
    WholeFileStream stream(file);
    // The order matters: commit is reached only after every track has been written, and a failure
    // at any step falls through to the reason below.
    if (file.open() && jdkmidi::MIDIFileWriteMultiTrack(tracks, stream).write(trackCount, ticksPerQuarter)
        && file.commit())
        return true;
    reason = file.errorString();
    return false;
}

bool importMidiFile(NoteSliderSnapshot& snapshot, const QString& path)
{
    midifile::MidiFile file;
    if (!file.read(QFile::encodeName(path).toStdString()))
        return false;
    // Fills in the seconds of each event, which the loop below reads.
    file.doTimeAnalysis();
    snapshot.reset(true);

    bool added = false;
    float lastEnd = 0.0f;
    for (int track = 0; track < file.getTrackCount(); ++track) {
        // Start times by key; channels share one entry.
        std::map<int, double> starts;
        for (const midifile::MidiEvent& event : file[track]) {
            if (event.isNoteOn()) {
                // A second note-on of a key before its note-off replaces the start time, so the
                // earlier one yields no slider; neither does a note still open when its track
                // ends.
                starts[event.getKeyNumber()] = event.seconds;
            } else if (event.isNoteOff()) {
                const auto start = starts.find(event.getKeyNumber());
                if (start == starts.end())
                    continue;
                // Equal temperament around key 69: key 81 gives 440 * 2^(12/12) = 880 Hz, key 57
                // gives 220 Hz.
                const double frequency = 440.0 * std::exp2((start->first - 69) / 12.0);
                snapshot.addSlider(static_cast<float>(frequency), static_cast<float>(start->second),
                    static_cast<float>(event.seconds));
                added = true;
                lastEnd = static_cast<float>(event.seconds);
                starts.erase(start);
            }
        }
    }
    snapshot.finalize(true);
    return added && lastEnd > 0.0f;
}
