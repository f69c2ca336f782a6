/*
 * Answers lookups by kind number from one constant table of names and command lists. Both
 * functions check the number before they index the table. Names are returned from a translated
 * copy, commands straight from the table.
 */
#include "MainWindow/WindowTable/WindowTable.h"

#include "Profiles/ActionID.h"

#include <array>
#include <initializer_list>

namespace {

// The list does not own its numbers. Their arrays live as long as the table because its entries
// are initialised in place; a WindowKind made in a function and copied out would point at dead
// storage.
struct WindowKind {
    const char* name;
    std::initializer_list<int> commands;
};

// The position in the table is the kind number: 0 is Piano, 12 Video, 20 Color Legend. An entry
// inserted in the middle renumbers those after it. The names are only marked for translation here,
// in the context that tr() uses later.
const WindowKind kWindowKinds[WindowTable::kWindowKindCount] = {
    { QT_TRANSLATE_NOOP("WindowTable", "Piano"),
        { ActionID::ID_VIEW_PIANO, ActionID::ID_VIEW_SPECTRUM_PIANO } },
    { QT_TRANSLATE_NOOP("WindowTable", "Staff View"),
        { ActionID::ID_VIEW_AMBITUSVIEW, ActionID::ID_VIEW_SPECTRUM_AMBITUSVIEW } },
    { QT_TRANSLATE_NOOP("WindowTable", "Time Scale"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Timeline"), { ActionID::ID_VIEW_TIMERULER } },
    { QT_TRANSLATE_NOOP("WindowTable", "WaveViewScale"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Intensity Scale"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Frequency Scale"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Waveform"), { ActionID::ID_VIEW_WAVEVIEW } },
    { QT_TRANSLATE_NOOP("WindowTable", "Entire Analyzer Area"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "ToolBar"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Status Bar"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Amplitude Scale"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Video"), { ActionID::ID_VIEW_VIDEO } },
    { QT_TRANSLATE_NOOP("WindowTable", "Spectrogram"), { ActionID::ID_TOOLBAR_ANALYZER_SPECTROGRAM } },
    { QT_TRANSLATE_NOOP("WindowTable", "Spectrum"), { ActionID::ID_TOOLBAR_ANALYZER_SPECTRUM } },
    { QT_TRANSLATE_NOOP("WindowTable", "EGG"), { ActionID::ID_VIEW_SHORTTERMAUDIO } },
    { QT_TRANSLATE_NOOP("WindowTable", "EGG History"), { ActionID::ID_VIEW_EGG_HISTORY } },
    { QT_TRANSLATE_NOOP("WindowTable", "Scales"), {} },
    { QT_TRANSLATE_NOOP("WindowTable", "Vibrato"), { ActionID::ID_VIEW_VIBRATO } },
    { QT_TRANSLATE_NOOP("WindowTable", "Vowel Chart"), { ActionID::ID_VIEW_VOWELCHART } },
    { QT_TRANSLATE_NOOP("WindowTable", "Color Legend"), { ActionID::ID_VIEW_COLORLEGEND } },
};

bool isKind(int kind)
{
    return kind >= 0 && kind < WindowTable::kWindowKindCount;
}

} // namespace

// The first call translates all the names, even when its kind is out of range, so the translation
// has to be installed before then.
QString WindowTable::getWindowName(int kind)
{
    // Translated once, in the language of the first call.
    static const std::array<QString, kWindowKindCount> names = [] {
        std::array<QString, kWindowKindCount> translated;
        for (int i = 0; i < kWindowKindCount; ++i)
            translated[i] = tr(kWindowKinds[i].name);
        return translated;
    }();
    // The check comes before the index, so -1 and 21 give an empty string instead of a read
    // outside the array.
    return isKind(kind) ? names[kind] : QString();
}

std::vector<int> WindowTable::getWindowCommands(int kind)
{
    if (!isKind(kind))
        return {};
    // Copies the numbers, so the caller may change its vector freely. Piano gives two commands,
    // Time Scale an empty vector.
    return std::vector<int>(kWindowKinds[kind].commands);
}
