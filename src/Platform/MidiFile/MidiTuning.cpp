/*
 * Converts tunings between hertz and the bytes of one SysEx message. The writer splits each
 * frequency into a semitone and a 14-bit fraction through frequencyData; the parser joins the two
 * data bytes again and inverts the formula. Both sides rely on the same layout: seven header
 * bytes, four bytes for each entry and a closing 0xF7.
 */
#include "Platform/MidiFile/MidiTuning.h"

#include <algorithm>
#include <cmath>

namespace MidiTuning {

namespace {

constexpr int fractionSteps = 16384;

struct FrequencyData {
    uint8_t semitone;
    int fraction;
};

FrequencyData frequencyData(double frequencyHz)
{
    const double note = frequencyHz > 0.0 ? 69.0 + 12.0 * std::log2(frequencyHz / 440.0) : 0.0;
    // An infinite frequency ends at the upper limit, while zero and negative ones have already
    // become note 0.
    const double clamped = std::clamp(std::isnan(note) ? 0.0 : note, 0.0, 127.0 + 16382.0 / fractionSteps);
    int semitone = static_cast<int>(std::floor(clamped));
    int fraction = static_cast<int>(std::lround((clamped - semitone) * fractionSteps));
    // Rounding can reach a full semitone: note 68.99999 gives 16384, which needs 15 bits, so it
    // becomes semitone 69 with fraction 0. The clamp keeps semitone 127 from carrying over to 128.
    if (fraction == fractionSteps) {
        ++semitone;
        fraction = 0;
    }
    return { static_cast<uint8_t>(semitone), fraction };
}

} // namespace

std::vector<uint8_t> singleNoteTuningChange(const std::vector<NoteTuning>& tunings, int program, int device)
{
    // The count must fit one data byte below 0x80; tunings past the 127th are dropped without a
    // signal.
    const size_t count = std::min<size_t>(tunings.size(), 127);
    std::vector<uint8_t> message { 0xF0, 0x7F, static_cast<uint8_t>(device & 0x7F), 0x08, 0x02,
        static_cast<uint8_t>(program & 0x7F), static_cast<uint8_t>(count) };
    for (size_t i = 0; i < count; ++i) {
        const FrequencyData data = frequencyData(tunings[i].frequencyHz);
        message.push_back(static_cast<uint8_t>(tunings[i].key & 0x7F));
        message.push_back(data.semitone);
        // The high seven bits go first: half a semitone, 8192, is sent as 0x40 0x00.
        message.push_back(static_cast<uint8_t>(data.fraction >> 7));
        message.push_back(static_cast<uint8_t>(data.fraction & 0x7F));
    }
    message.push_back(0xF7);
    return message;
}

std::optional<std::vector<NoteTuning>> parseSingleNoteTuningChange(const std::vector<uint8_t>& message)
{
    if (message.size() < 8 || message[0] != 0xF0 || message[1] != 0x7F || message[3] != 0x08
        || message[4] != 0x02 || message.back() != 0xF7)
        return std::nullopt;
    const size_t count = message[6];
    // The exact length keeps the reads below inside the message; two entries need 16 bytes.
    if (message.size() != 8 + count * 4)
        return std::nullopt;
    std::vector<NoteTuning> tunings;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = message.data() + 7 + i * 4;
        if (std::any_of(entry, entry + 4, [](uint8_t byte) { return byte > 0x7F; }))
            return std::nullopt;
        if (entry[1] == 0x7F && entry[2] == 0x7F && entry[3] == 0x7F)
            continue;
        // Bytes 69, 0x40, 0x00 give note 69.5, about 452.89 Hz.
        const double note = entry[1] + ((entry[2] << 7) | entry[3]) / static_cast<double>(fractionSteps);
        tunings.push_back({ entry[0], 440.0 * std::exp2((note - 69.0) / 12.0) });
    }
    return tunings;
}

} // namespace MidiTuning
