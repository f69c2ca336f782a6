/*
 * Holds the pointer to the current table and the catalogue of English source texts, and builds the
 * static lookups on these two. stringById and formatById go through the pointer to the virtual
 * getString or getStringInto, so the wording is decided by whichever implementation last
 * registered itself with setInstance. formatById then hands the fetched text and its arguments to
 * vformat. sourceText reads the catalogue directly and needs no table. The position of an entry in
 * kSourceTexts is its StringID, so the enum, the array and kCount have to change together.
 */
#include "Widgets/Texts/StringTable.h"

#include "Core/Installation/InstallationPoint.h"

#include <QtGlobal>

namespace {

// Not owned: the table it points to must unregister before it dies, or later lookups would call
// into a destroyed object. It is a plain pointer without a lock, so it must not be replaced while
// another thread looks up a text. The null is set at compile time, so static constructors
// elsewhere can already read it.
StringTable* s_current = nullptr;
// The lambda reads s_current when it is called, not when this object is constructed, so its answer
// follows later calls of setInstance: false before a table registers, true while one is current,
// false again after it unregisters.
const InstallationPoint installationPoint("StringTable", [] { return s_current != nullptr; });

// The English source texts, marked for the translation tools. Entries 99 and
// 223 share one source text: they translate alike.
const char* const kSourceTexts[StringTable::kCount] = {
    QT_TRANSLATE_NOOP("StringTableQt", "Mono"), // 0
    QT_TRANSLATE_NOOP("StringTableQt", "Stereo"), // 1
    QT_TRANSLATE_NOOP("StringTableQt", "%i channels"), // 2
    QT_TRANSLATE_NOOP("StringTableQt", "Seconds"), // 3
    QT_TRANSLATE_NOOP("StringTableQt", "Minutes"), // 4
    QT_TRANSLATE_NOOP("StringTableQt", "Hours"), // 5
    QT_TRANSLATE_NOOP("StringTableQt", "%.1f %s remaining (%s)"), // 6
    QT_TRANSLATE_NOOP("StringTableQt", "MB"), // 7
    QT_TRANSLATE_NOOP("StringTableQt", "GB"), // 8
    QT_TRANSLATE_NOOP("StringTableQt", "%d hours and %d minutes"), // 9
    QT_TRANSLATE_NOOP("StringTableQt", "1 hour and %d minutes"), // 10
    QT_TRANSLATE_NOOP("StringTableQt", "%d minutes"), // 11
    QT_TRANSLATE_NOOP("StringTableQt", "16 bit"), // 12
    QT_TRANSLATE_NOOP("StringTableQt", "24 bit"), // 13
    QT_TRANSLATE_NOOP("StringTableQt", "32 bit integer"), // 14
    QT_TRANSLATE_NOOP("StringTableQt", "32 bit float"), // 15
    QT_TRANSLATE_NOOP("StringTableQt", "Delete %s - %s"), // 16
    QT_TRANSLATE_NOOP("StringTableQt", "Crop to %s - %s"), // 17
    QT_TRANSLATE_NOOP("StringTableQt", "Crop segments to initial %s"), // 18
    QT_TRANSLATE_NOOP("StringTableQt", "Cut %s - %s"), // 19
    QT_TRANSLATE_NOOP("StringTableQt", "Copy %s - %s"), // 20
    QT_TRANSLATE_NOOP("StringTableQt", "Paste at %s"), // 21
    QT_TRANSLATE_NOOP("StringTableQt", "Paste over %s - %s"), // 22
    QT_TRANSLATE_NOOP("StringTableQt", "Paste overlay items"), // 23
    QT_TRANSLATE_NOOP("StringTableQt", "Record %s - %s"), // 24
    QT_TRANSLATE_NOOP("StringTableQt", "take %d"), // 25
    QT_TRANSLATE_NOOP("StringTableQt", "Silence %s - %s"), // 26
    QT_TRANSLATE_NOOP("StringTableQt", "Reverse %s - %s"), // 27
    QT_TRANSLATE_NOOP("StringTableQt", "Normalize %s - %s"), // 28
    QT_TRANSLATE_NOOP("StringTableQt", "Apply spectral filter %s - %s"), // 29
    QT_TRANSLATE_NOOP("StringTableQt", "Fade in %s - %s"), // 30
    QT_TRANSLATE_NOOP("StringTableQt", "Fade out %s - %s"), // 31
    QT_TRANSLATE_NOOP("StringTableQt", "Insert silence at %s"), // 32
    QT_TRANSLATE_NOOP("StringTableQt", "Insert generated sound at %s"), // 33
    QT_TRANSLATE_NOOP("StringTableQt", "Inserting generated sound"), // 34
    QT_TRANSLATE_NOOP("StringTableQt", "Sound %d"), // 35
    QT_TRANSLATE_NOOP("StringTableQt", "Add second audio track"), // 36
    QT_TRANSLATE_NOOP("StringTableQt", "Remove added audio track"), // 37
    QT_TRANSLATE_NOOP("StringTableQt", "Adjust track offset"), // 38
    QT_TRANSLATE_NOOP("StringTableQt", "Normalizing sound"), // 39
    QT_TRANSLATE_NOOP("StringTableQt", "Change marker text"), // 40
    QT_TRANSLATE_NOOP("StringTableQt", "Add new marker"), // 41
    QT_TRANSLATE_NOOP("StringTableQt", "Delete selected marker(s)"), // 42
    QT_TRANSLATE_NOOP("StringTableQt", "Merge selected markers"), // 43
    QT_TRANSLATE_NOOP("StringTableQt", "Add markers from selected sliders"), // 44
    QT_TRANSLATE_NOOP("StringTableQt", "Insert note slider"), // 45
    QT_TRANSLATE_NOOP("StringTableQt", "Delete note slider"), // 46
    QT_TRANSLATE_NOOP("StringTableQt", "Delete selected note sliders"), // 47
    QT_TRANSLATE_NOOP("StringTableQt", "Change note slider frequency"), // 48
    QT_TRANSLATE_NOOP("StringTableQt", "Move note slider"), // 49
    QT_TRANSLATE_NOOP("StringTableQt", "Resize note slider"), // 50
    QT_TRANSLATE_NOOP("StringTableQt", "Space note sliders evenly"), // 51
    QT_TRANSLATE_NOOP("StringTableQt", "Change number of overtones"), // 52
    QT_TRANSLATE_NOOP("StringTableQt", "Change number of undertones"), // 53
    QT_TRANSLATE_NOOP("StringTableQt", "Create Note Sliders from Analysis"), // 54
    QT_TRANSLATE_NOOP("StringTableQt", "Load note slider layout"), // 55
    QT_TRANSLATE_NOOP("StringTableQt", "Import MIDI file as notes"), // 56
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot paste between files with different channel counts or sampling rates."), // 57
    QT_TRANSLATE_NOOP("StringTableQt", "There is not enough display memory for a window of this size.\nClose other applications or lower the screen resolution."), // 58
    QT_TRANSLATE_NOOP("StringTableQt", "The target file \"%1\" could not be created."), // 59
    QT_TRANSLATE_NOOP("StringTableQt", "Access to microphone denied."), // 60
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot open file because it is too large."), // 61
    QT_TRANSLATE_NOOP("StringTableQt", "Files with more than two channels cannot be opened. Only mono and stereo are supported."), // 62
    QT_TRANSLATE_NOOP("StringTableQt", "The file tsyMetaData.db is from an old version of this software and is incompatible with this version."), // 63
    QT_TRANSLATE_NOOP("StringTableQt", "File does not exist."), // 64
    QT_TRANSLATE_NOOP("StringTableQt", "Loading file into memory"), // 65
    QT_TRANSLATE_NOOP("StringTableQt", "Encoding compressed file"), // 66
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot start playback because there is no playback device."), // 67
    QT_TRANSLATE_NOOP("StringTableQt", "Cannot record because there are no recording devices present."), // 68
    QT_TRANSLATE_NOOP("StringTableQt", "Downloading video"), // 69
    QT_TRANSLATE_NOOP("StringTableQt", "Writing file contents to disk"), // 70
    QT_TRANSLATE_NOOP("StringTableQt", "Decoding compressed file"), // 71
    QT_TRANSLATE_NOOP("StringTableQt", "Loading peak data"), // 72
    QT_TRANSLATE_NOOP("StringTableQt", "Build pitch cache"), // 73
    QT_TRANSLATE_NOOP("StringTableQt", "%s-%s / %i-%i Hz; %s"), // 74
    QT_TRANSLATE_NOOP("StringTableQt", "Imported Profile"), // 75
    QT_TRANSLATE_NOOP("StringTableQt", "many components"), // 76
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency Scale"), // 77
    QT_TRANSLATE_NOOP("StringTableQt", "Time Zoom"), // 78
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer View"), // 79
    QT_TRANSLATE_NOOP("StringTableQt", "Inner Window Layout"), // 80
    QT_TRANSLATE_NOOP("StringTableQt", "Toolbars"), // 81
    QT_TRANSLATE_NOOP("StringTableQt", "All user settings"), // 82
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrum Colormap"), // 83
    QT_TRANSLATE_NOOP("StringTableQt", "Fonts and Colors"), // 84
    QT_TRANSLATE_NOOP("StringTableQt", "Keyboard Shortcuts"), // 85
    QT_TRANSLATE_NOOP("StringTableQt", "Slider Settings"), // 86
    QT_TRANSLATE_NOOP("StringTableQt", "Slider Layout"), // 87
    QT_TRANSLATE_NOOP("StringTableQt", "Rulers and Filters"), // 88
    QT_TRANSLATE_NOOP("StringTableQt", "Analyzer Settings"), // 89
    QT_TRANSLATE_NOOP("StringTableQt", "Fundamental Ranges"), // 90
    QT_TRANSLATE_NOOP("StringTableQt", "Statistics Panel"), // 91
    QT_TRANSLATE_NOOP("StringTableQt", "Outer Window Layout"), // 92
    QT_TRANSLATE_NOOP("StringTableQt", "Pointer & Selection"), // 93
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency"), // 94
    QT_TRANSLATE_NOOP("StringTableQt", "Intensity"), // 95
    QT_TRANSLATE_NOOP("StringTableQt", "Note"), // 96
    QT_TRANSLATE_NOOP("StringTableQt", "no MIDI input"), // 97
    QT_TRANSLATE_NOOP("StringTableQt", "no MIDI output"), // 98
    QT_TRANSLATE_NOOP("StringTableQt", "Pitch:"), // 99
    QT_TRANSLATE_NOOP("StringTableQt", "Cursor:"), // 100
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrum:"), // 101
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrogram:"), // 102
    QT_TRANSLATE_NOOP("StringTableQt", "Spectrum (smoothed):"), // 103
    QT_TRANSLATE_NOOP("StringTableQt", "LTAS:"), // 104
    QT_TRANSLATE_NOOP("StringTableQt", "LTAS (smoothed):"), // 105
    QT_TRANSLATE_NOOP("StringTableQt", "Marker \"%1\":"), // 106
    QT_TRANSLATE_NOOP("StringTableQt", "Marker \"%1\" (smoothed):"), // 107
    QT_TRANSLATE_NOOP("StringTableQt", "Spectral Peaks"), // 108
    QT_TRANSLATE_NOOP("StringTableQt", "Harmonics"), // 109
    QT_TRANSLATE_NOOP("StringTableQt", "Marked Frequencies"), // 110
    QT_TRANSLATE_NOOP("StringTableQt", "Time Position:"), // 111
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Selection:</strong>"), // 112
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Length:</strong> %.3fs"), // 113
    QT_TRANSLATE_NOOP("StringTableQt", "<strong>Period:</strong> %.3fs (<strong>Frequency:</strong> %.2f Hz)"), // 114
    QT_TRANSLATE_NOOP("StringTableQt", "Long-Term Average Spectrum of<br/><strong>Marker</strong>"), // 115
    QT_TRANSLATE_NOOP("StringTableQt", "Planetary Tone"), // 116
    QT_TRANSLATE_NOOP("StringTableQt", "mono"), // 117
    QT_TRANSLATE_NOOP("StringTableQt", "stereo"), // 118
    QT_TRANSLATE_NOOP("StringTableQt", "mixed stereo"), // 119
    QT_TRANSLATE_NOOP("StringTableQt", "left stereo channel"), // 120
    QT_TRANSLATE_NOOP("StringTableQt", "right stereo channel"), // 121
    QT_TRANSLATE_NOOP("StringTableQt", "Audio left; EGG right"), // 122
    QT_TRANSLATE_NOOP("StringTableQt", "EGG left; Audio right"), // 123
    QT_TRANSLATE_NOOP("StringTableQt", "Display %1"), // 124
    QT_TRANSLATE_NOOP("StringTableQt", "Record %1"), // 125
    QT_TRANSLATE_NOOP("StringTableQt", "Select temp folder"), // 126
    QT_TRANSLATE_NOOP("StringTableQt", "The selected temp folder '%s' does not exist.\nWould you like to create it?"), // 127
    QT_TRANSLATE_NOOP("StringTableQt", "Could not create the folder '%s'. Please select another folder."), // 128
    QT_TRANSLATE_NOOP("StringTableQt", "The selected recording format is not supported by your soundcard.\nPlease select a different format."), // 129
    QT_TRANSLATE_NOOP("StringTableQt", "Pure Sine Wave"), // 130
    QT_TRANSLATE_NOOP("StringTableQt", "Rectangle"), // 131
    QT_TRANSLATE_NOOP("StringTableQt", "Hamming"), // 132
    QT_TRANSLATE_NOOP("StringTableQt", "Hann"), // 133
    QT_TRANSLATE_NOOP("StringTableQt", "Blackman"), // 134
    QT_TRANSLATE_NOOP("StringTableQt", "Nuttall"), // 135
    QT_TRANSLATE_NOOP("StringTableQt", "Blackman-Nuttall"), // 136
    QT_TRANSLATE_NOOP("StringTableQt", "Blackman-Harris"), // 137
    QT_TRANSLATE_NOOP("StringTableQt", "Bartlett"), // 138
    QT_TRANSLATE_NOOP("StringTableQt", "Dolph-Chebyshev"), // 139
    QT_TRANSLATE_NOOP("StringTableQt", "Flat-Top"), // 140
    QT_TRANSLATE_NOOP("StringTableQt", "Hann-Poisson"), // 141
    QT_TRANSLATE_NOOP("StringTableQt", "Gaussian"), // 142
    QT_TRANSLATE_NOOP("StringTableQt", "(%i points per transform)"), // 143
    QT_TRANSLATE_NOOP("StringTableQt", "%1 ms, %2 samples"), // 144
    QT_TRANSLATE_NOOP("StringTableQt", "Helmholtz (C2-C,c-c5, Concert A = a1)"), // 145
    QT_TRANSLATE_NOOP("StringTableQt", "Scientific (C0-C7, Concert A = A4)"), // 146
    QT_TRANSLATE_NOOP("StringTableQt", "Piano with 88 Keys (A1-C88, Concert A = A49)"), // 147
    QT_TRANSLATE_NOOP("StringTableQt", "Solfège - do re mi fa sol la si"), // 148
    QT_TRANSLATE_NOOP("StringTableQt", "Display"), // 149
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform"), // 150
    QT_TRANSLATE_NOOP("StringTableQt", "Waveform uses Decibel"), // 151
    QT_TRANSLATE_NOOP("StringTableQt", "Use symmetric waveform"), // 152
    QT_TRANSLATE_NOOP("StringTableQt", "Scales"), // 153
    QT_TRANSLATE_NOOP("StringTableQt", "Use vertical scale labels"), // 154
    QT_TRANSLATE_NOOP("StringTableQt", "Show only scale units (such as Hz or dB)"), // 155
    QT_TRANSLATE_NOOP("StringTableQt", "Markers"), // 156
    QT_TRANSLATE_NOOP("StringTableQt", "Draw marker heads on timeline"), // 157
    QT_TRANSLATE_NOOP("StringTableQt", "Show markers above spectrogram."), // 158
    QT_TRANSLATE_NOOP("StringTableQt", "Initial Time Range (in seconds)"), // 159
    QT_TRANSLATE_NOOP("StringTableQt", "Fixed Timeline Range (in minutes)"), // 160
    QT_TRANSLATE_NOOP("StringTableQt", "Initial number of note sliders"), // 161
    QT_TRANSLATE_NOOP("StringTableQt", "Show Timeline on top"), // 162
    QT_TRANSLATE_NOOP("StringTableQt", "Decibel distance for background lines on spectrum"), // 163
    QT_TRANSLATE_NOOP("StringTableQt", "Decibel range of normalized spectrum"), // 164
    QT_TRANSLATE_NOOP("StringTableQt", "Recording"), // 165
    QT_TRANSLATE_NOOP("StringTableQt", "Insert silence after each take (in seconds)"), // 166
    QT_TRANSLATE_NOOP("StringTableQt", "Automatically start recording when program starts"), // 167
    QT_TRANSLATE_NOOP("StringTableQt", "Clear recording after this many minutes and start over"), // 168
    QT_TRANSLATE_NOOP("StringTableQt", "Signal Generator"), // 169
    QT_TRANSLATE_NOOP("StringTableQt", "Play signal while recording"), // 170
    QT_TRANSLATE_NOOP("StringTableQt", "Wave Output Device"), // 171
    QT_TRANSLATE_NOOP("StringTableQt", "Frequency (Hz)"), // 172
    QT_TRANSLATE_NOOP("StringTableQt", "Signal Phase Ratio"), // 173
    QT_TRANSLATE_NOOP("StringTableQt", "Cursor Lines"), // 174
    QT_TRANSLATE_NOOP("StringTableQt", "Show Time Cursor Line"), // 175
    QT_TRANSLATE_NOOP("StringTableQt", "Show Playback Cursor Line"), // 176
    QT_TRANSLATE_NOOP("StringTableQt", "Show Frequency Cursor Line"), // 177
    QT_TRANSLATE_NOOP("StringTableQt", "Show Intensity Cursor Line"), // 178
    QT_TRANSLATE_NOOP("StringTableQt", "Show time range on crosshair"), // 179
    QT_TRANSLATE_NOOP("StringTableQt", "Vowel Chart"), // 180
    QT_TRANSLATE_NOOP("StringTableQt", "fR1 Min (Hz)"), // 181
    QT_TRANSLATE_NOOP("StringTableQt", "fR1 Max (Hz)"), // 182
    QT_TRANSLATE_NOOP("StringTableQt", "fR2 Min (Hz)"), // 183
    QT_TRANSLATE_NOOP("StringTableQt", "fR2 Max (Hz)"), // 184
    QT_TRANSLATE_NOOP("StringTableQt", "Show harmonic vowels"), // 185
    QT_TRANSLATE_NOOP("StringTableQt", "Audio Performance"), // 186
    QT_TRANSLATE_NOOP("StringTableQt", "Enable WASAPI Audio API"), // 187
    QT_TRANSLATE_NOOP("StringTableQt", "Recording Latency (ms)"), // 188
    QT_TRANSLATE_NOOP("StringTableQt", "File Playback Latency (ms)"), // 189
    QT_TRANSLATE_NOOP("StringTableQt", "Fade-In/Out Duration (ms)"), // 190
    QT_TRANSLATE_NOOP("StringTableQt", "Sound Generator"), // 191
    QT_TRANSLATE_NOOP("StringTableQt", "Playback Latency (ms)"), // 192
    QT_TRANSLATE_NOOP("StringTableQt", "System"), // 193
    QT_TRANSLATE_NOOP("StringTableQt", "Reopen last session at startup"), // 194
    QT_TRANSLATE_NOOP("StringTableQt", "Number of uncompressed files to cache"), // 195
    QT_TRANSLATE_NOOP("StringTableQt", "Automatically check for updates"), // 196
    QT_TRANSLATE_NOOP("StringTableQt", "Input Level Meter"), // 197
    QT_TRANSLATE_NOOP("StringTableQt", "Enable monitoring"), // 198
    QT_TRANSLATE_NOOP("StringTableQt", "Displayed range (in dB)"), // 199
    QT_TRANSLATE_NOOP("StringTableQt", "Max. updates per second"), // 200
    QT_TRANSLATE_NOOP("StringTableQt", "Peak History (seconds)"), // 201
    QT_TRANSLATE_NOOP("StringTableQt", "Fonts"), // 202
    QT_TRANSLATE_NOOP("StringTableQt", "Colors"), // 203
    QT_TRANSLATE_NOOP("StringTableQt", "Category"), // 204
    QT_TRANSLATE_NOOP("StringTableQt", "Display Singing Voice Ranges"), // 205
    QT_TRANSLATE_NOOP("StringTableQt", "Display staff lines and clef"), // 206
    QT_TRANSLATE_NOOP("StringTableQt", "Cent Radius"), // 207
    QT_TRANSLATE_NOOP("StringTableQt", "Repeat all octaves"), // 208
    QT_TRANSLATE_NOOP("StringTableQt", "Show cent distance on Slider labels"), // 209
    QT_TRANSLATE_NOOP("StringTableQt", "Color"), // 210
    QT_TRANSLATE_NOOP("StringTableQt", "Period plus octave"), // 211
    QT_TRANSLATE_NOOP("StringTableQt", "Octave"), // 212
    QT_TRANSLATE_NOOP("StringTableQt", "Description"), // 213
    QT_TRANSLATE_NOOP("StringTableQt", "The keyboard shortcut \"%1\" is already used by \"%2\".\nAssign it to \"%3\" instead?"), // 214
    QT_TRANSLATE_NOOP("StringTableQt", "Saving file"), // 215
    QT_TRANSLATE_NOOP("StringTableQt", "Opening file"), // 216
    QT_TRANSLATE_NOOP("StringTableQt", "No Spectral Peaks found."), // 217
    QT_TRANSLATE_NOOP("StringTableQt", "%1 updates / second (%2 ms, %3 samples)"), // 218
    QT_TRANSLATE_NOOP("StringTableQt", "Internal software synthesizer"), // 219
    QT_TRANSLATE_NOOP("StringTableQt", "File is empty."), // 220
    QT_TRANSLATE_NOOP("StringTableQt", "Please change the channel display to \"L:Audio R:EGG\" or \"L:EGG R:Audio\" to view EGG content."), // 221
    QT_TRANSLATE_NOOP("StringTableQt", "n/a"), // 222
    QT_TRANSLATE_NOOP("StringTableQt", "Pitch:"), // 223
    QT_TRANSLATE_NOOP("StringTableQt", "Mean Pitch:"), // 224
    QT_TRANSLATE_NOOP("StringTableQt", "Mean Pitch at pos:"), // 225
    QT_TRANSLATE_NOOP("StringTableQt", "Mean Vibrato Rate:"), // 226
    QT_TRANSLATE_NOOP("StringTableQt", "Mean Vibrato Extent:"), // 227
    QT_TRANSLATE_NOOP("StringTableQt", "Vibrato Rate:"), // 228
    QT_TRANSLATE_NOOP("StringTableQt", "Vibrato Extent:"), // 229
    QT_TRANSLATE_NOOP("StringTableQt", "Vibrato Jitter:"), // 230
    QT_TRANSLATE_NOOP("StringTableQt", "Vibrato Shimmer"), // 231
};

} // namespace

// The result is borrowed and may be null, so a caller has to check it before use. A pointer kept
// across a change of tables would go on addressing the earlier one, which may be gone by then.
StringTable* StringTable::instance()
{
    return s_current;
}

// Overwrites the pointer without looking at the earlier value: the former table is neither deleted
// nor remembered. If table A registers and then table B, B is current; when B passes null on its
// destruction, no table is current, and A does not come back although it still lives. An
// implementation therefore checks in its destructor that it is still the current one before it
// passes null, as NullStringTable does.
void StringTable::setInstance(StringTable* table)
{
    s_current = table;
}

// Gives the text as the table holds it, with its placeholders unfilled. Texts with numbered
// placeholders are meant for this way: MarkerNamed has %1 in its source text, which the caller can
// fill with QString::arg. In printf notation the same %1 would be read as a field width, so such
// texts do not suit formatById.
QString StringTable::stringById(uint32_t id)
{
    // The number is passed on unchecked, so what an id of 232 or more gives is up to the table's
    // getString.
    return s_current ? s_current->getString(id) : QString();
}

// The arguments must match the conversions of the text in number, order and type, as nothing
// checks them: TimeRemaining, "%.1f %s remaining (%s)", needs a double and two char pointers, and
// a QString cannot stand in for "%s". With the English text, HoursAndMinutes with 2 and 5 gives "2
// hours and 5 minutes". The id can be the last named parameter because uint32_t is not changed by
// the default argument promotions, which va_start requires.
QString StringTable::formatById(uint32_t id, ...)
{
    // Returning here, before va_start, leaves no argument list open that would need a va_end.
    if (!s_current)
        return QString();
    // Starts empty because a table may leave it untouched: NullStringTable writes nothing, the
    // format is then empty, and so is the result, whatever arguments were given.
    QString text;
    // Only the text is fetched from the table, since a variadic function cannot pass its unnamed
    // arguments on to another one such as formatString. The conversions that read the arguments
    // are those of the table's text, so a translation has to keep them in the order and types of
    // the source text.
    s_current->getStringInto(id, text);
    va_list arguments;
    // Positions the list at the first argument after id. It can be read through once; a second
    // pass would need its own va_start or a va_copy made beforehand.
    va_start(arguments, id);
    // The result is stored rather than returned directly, so that va_end can still run in this
    // function, as the language requires for each va_start.
    const QString result = vformat(text, arguments);
    va_end(arguments);
    return result;
}

// The returned pointer is never null as long as the catalogue is complete, and it refers to static
// storage: it stays valid for the whole run and must not be freed. The text is always the English
// one, because QT_TRANSLATE_NOOP only marks a string and does not translate it. An implementation
// can call this while filling itself, before it has registered.
const char* StringTable::sourceText(uint32_t id)
{
    // The type is unsigned, so one comparison covers both ends: 231 gives "Vibrato Shimmer", 232
    // gives the empty text, and a -1 converted to uint32_t becomes 4294967295 and gives it too.
    // The check relies on kCount matching the entries. One initialiser too many does not compile,
    // but one too few does, and leaves a null pointer at index 231.
    return id < kCount ? kSourceTexts[id] : "";
}

// Starting and ending the list remains the caller's task. After the call the list is used up and
// good only for va_end. Being protected, it is also open to implementations for their own variadic
// overrides.
QString StringTable::vformat(const QString& text, va_list arguments)
{
    // The named array owns the bytes that constData points to, so it has to live until the
    // formatting is done. An empty or null text becomes an empty terminated string, not a null
    // pointer. A percent sign meant literally has to be written as "%%" in the text.
    const QByteArray format = text.toUtf8();
    // Characters outside the conversions are copied as they are: in SelectionLength the "s" after
    // "%.3f" is the unit, so 1.5 ends up as "1.500s". The markup in such texts passes through
    // unchanged, and "%s" arguments are not escaped for it.
    return QString::vasprintf(format.constData(), arguments);
}
