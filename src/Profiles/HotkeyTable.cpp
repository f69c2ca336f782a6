/*
 * Keeps up to two key sequences for each row of a fixed command table, binds settings profiles to
 * the rows set aside for them, and reads and writes both as XML. The row number is the index
 * shared by kEntries and the member arrays, with a row's keys at twice that number and the slot
 * after it. Reading rebuilds the table in document order, and that order also decides which row a
 * profile gets. The static functions at the end answer from the one live table and take display
 * names from the main window's texts.
 */
#include "Profiles/HotkeyTable.h"

#include "Profiles/ActionID.h"
#include "Profiles/ActionString.h"
#include "Profiles/MainWindowTexts.h"
#include "Profiles/SettingsSchema.h"

#include <QCoreApplication>

#include <algorithm>
#include <unordered_map>

namespace {

struct EntryRow {
    // The name written to files, and the key by which a row is found when reading; it is not the
    // text shown to the user.
    const char* keyName;
    // Resolved by ActionString::toID, which wants the exact spelling.
    const char* command; // nullptr for a heading row
};

// The row numbers are used elsewhere: kMenuHeadings and kTitledHeadings name headings by number,
// and the profile and screenshot constants do the same for their rows. Inserting or moving a row
// means adjusting them all. The compiler rejects too many rows but not too few; a missing one
// would leave a null keyName, from which no std::string may be built.
const EntryRow kEntries[HotkeyTable::NumHotkeys] = {
    { "File", nullptr }, // 0
    { "New", "ID_FILE_NEW" }, // 1
    { "Open", "ID_FILE_OPEN" }, // 2
    { "Close", "ID_FILE_CLOSE" }, // 3
    { "LoadedFileInfo", "ID_FILE_PROJECT_MEDIA" }, // 4
    { "Save", "ID_FILE_SAVE" }, // 5
    { "Save As", "ID_FILE_SAVE_AS" }, // 6
    { "Save All", "ID_FILE_SAVEALL" }, // 7
    { "Save Slider Layout", "ID_FILE_SAVESLIDERLAYOUT" }, // 8
    { "Export Image", "ID_FILE_SAVESCREENSHOT" }, // 9
    { "Export Data", "ID_FILE_EXPORTDATA" }, // 10
    { "Screenshot Hotkey", "ID_TAKE_SCREENSHOT" }, // 11
    { "Export Data Hotkey", "ID_FILE_SAVEDATAPOINT" }, // 12
    { "Exit", "ID_APP_EXIT" }, // 13
    { "Edit", nullptr }, // 14
    { "Undo", "ID_EDIT_UNDO" }, // 15
    { "Redo", "ID_EDIT_REDO" }, // 16
    { "Cut", "ID_EDIT_CUT" }, // 17
    { "Copy", "ID_EDIT_COPY" }, // 18
    { "Paste", "ID_EDIT_PASTE" }, // 19
    { "Delete selection", "ID_EDIT_CLEAR" }, // 20
    { "Delete All", "ID_EDIT_CLEAR_ALL" }, // 21
    { "Crop to selection", "ID_EDIT_CROPTOSELECTION" }, // 22
    { "Select All", "ID_EDIT_SELECT_ALL" }, // 23
    { "Select Visible", "ID_SELECTVISIBLERANGE" }, // 24
    { "Select Add Left", "ID_SHIFTADDSELECTIONLEFT" }, // 25
    { "Select Add Right", "ID_SHIFTADDSELECTIONRIGHT" }, // 26
    { "Set selection", "ID_EDIT_SETSELECTION" }, // 27
    { "Reset selection", "ID_TOOLS_CLEARSELECTION" }, // 28
    { "Lock selection", "ID_EDIT_DRAGSELECTS" }, // 29
    { "Normalize", "ID_EDIT_NORMALIZEVOLUME" }, // 30
    { "FadeIn", "ID_EDIT_FADEIN" }, // 31
    { "FadeOut", "ID_EDIT_FADEOUT" }, // 32
    { "Reverse", "ID_EDIT_REVERSE" }, // 33
    { "Replace with silence", "ID_EDIT_REPLACEWITHSILENCE" }, // 34
    { "Insert silence", "ID_EDIT_INSERTSILENCE" }, // 35
    { "Reinsert silence", "ID_EDIT_REINSERTSILENCE" }, // 36
    { "Combine mono to stereo", "ID_EDIT_COMBINE_STEREO" }, // 37
    { "Split stereo to mono", "ID_EDIT_SPLIT_STEREO" }, // 38
    { "Generate sound", "ID_EDIT_GENERATESOUND" }, // 39
    { "View", nullptr }, // 40
    { "Zoom in", "ID_TOOLS_ZOOMIN" }, // 41
    { "Zoom out", "ID_TOOLS_ZOOMOUT" }, // 42
    { "Zoom to fit selection", "ID_TOOLS_ZOOMTOSELECTION" }, // 43
    { "Zoom out fully", "ID_VIEW_ZOOMOUTFULLY" }, // 44
    { "Reset Amplitude Zoom", "ID_VIEW_RESET_AMPLITUDE_ZOOM" }, // 45
    { "Center on reticule", "ID_TOOLS_CENTER_ON_RETICULE" }, // 46
    { "Timeline", "ID_VIEW_TIMERULER" }, // 47
    { "Waveform", "ID_VIEW_WAVEVIEW" }, // 48
    { "Staff View", "ID_VIEW_AMBITUSVIEW" }, // 49
    { "Piano View", "ID_VIEW_PIANO" }, // 50
    { "Status Bar", "ID_VIEW_STATUSBAR" }, // 51
    { "FileMarkerList", "ID_VIEW_MARKERLIST" }, // 52
    { "VowelChart", "ID_VIEW_VOWELCHART" }, // 53
    { "AnalysisView", "ID_VIEW_ANALYSIS" }, // 54
    { "Secondary Time Scales", "ID_VIEW_SECONDARYTIMESCALES" }, // 55
    { "Frequency Scale", "ID_VIEW_FREQUENCYSCALE" }, // 56
    { "Spectrum Intensity Scale", "ID_VIEW_INTENSITYSCALE" }, // 57
    { "Spectrogram Time Scale", "ID_VIEW_FREQVIEWSCALE" }, // 58
    { "Reset Window Layout", "ID_VIEW_RESETWINDOWLAYOUT" }, // 59
    { "Toggle Language", "ID_TOGGLE_LANGUAGE" }, // 60
    { "Reload Language", "ID_HELP_RELOAD_TRANSLATION" }, // 61
    { "Full Screen", "ID_VIEW_FULLSCREEN" }, // 62
    { "Rulers", nullptr }, // 63
    { "Add Ruler", "ID_FREQSCALE_NEWRULER" }, // 64
    { "Delete All Rulers", "ID_FREQSCALE_DELETEALLRULERS" }, // 65
    { "Filters", nullptr }, // 66
    { "Add Filter", "ID_FILTER_ADD_FILTER" }, // 67
    { "Delete All Filters", "ID_FILTER_DELETEALL" }, // 68
    { "Enable All Filters", "ID_FILTER_ENABLEALL" }, // 69
    { "Disable All Filters", "ID_FILTER_DISABLEALL" }, // 70
    { "Enable Realtime Preview", "ID_FILTER_FILTERPLAYBACK" }, // 71
    { "Apply Filters Permanently", "ID_FILTER_APPLYFILTERS" }, // 72
    { "Filter Additively", "ID_FILTER_ISINCLUSIVE" }, // 73
    { "Filter Subtractively", "ID_FILTER_ISEXCLUSIVE" }, // 74
    { "Create Spectrum Filters", "ID_FILTER_CREATE_LTAS_FILTERS" }, // 75
    { "Average Spectrum", nullptr }, // 76
    { "Set Average Spectrum", "ID_MARKER_SET_LTAS" }, // 77
    { "Reset Average Spectrum", "ID_MARKER_RESET_LTAS" }, // 78
    { "Sync Average Spectrum with Selection", "ID_MARKER_SYNC_LTAS" }, // 79
    { "Markers", nullptr }, // 80
    { "Add and edit Marker", "ID_MARKER_ADDANDEDIT" }, // 81
    { "Add Marker", "ID_MARKER_ADD" }, // 82
    { "Add Range Marker", "ID_MARKER_INSERTRANGEMARKER" }, // 83
    { "Add Thumb up Marker", "ID_MARKER_THUMB_UP" }, // 84
    { "Add Thumb down Marker", "ID_MARKER_THUMB_DOWN" }, // 85
    { "Delete Marker", "ID_MARKER_DELETE" }, // 86
    { "Go To Previous Marker", "ID_MARKER_PREVIOUS" }, // 87
    { "Go To Next Marker", "ID_MARKER_NEXT" }, // 88
    { "Zoom To Previous Marker", "ID_MARKERS_ZOOMTOPREVIOUSMARKER" }, // 89
    { "Zoom To Next Marker", "ID_MARKERS_ZOOMTONEXTMARKER" }, // 90
    { "Merge Markers", "ID_MARKERS_MERGE" }, // 91
    { "Search Markers", "ID_MARKER_SEARCH" }, // 92
    { "Edit Current Marker", "ID_MARKER_EDITCURRENT" }, // 93
    { "Edit File Description", "ID_MARKER_EDITFILEDESCRIPTION" }, // 94
    { "Zoom to Current Marker", "ID_MARKERS_ZOOMTOCURRENTMARKER" }, // 95
    { "Tools", nullptr }, // 96
    { "Rewind to start of file", "ID_TOOLS_REWIND_START_OF_FILE" }, // 97
    { "Rewind to start", "ID_TOOLS_REWIND_TO_START" }, // 98
    { "Rewind page", "ID_TOOLS_REWIND_PAGE" }, // 99
    { "Rewind", "ID_TOOLS_REWIND" }, // 100
    { "Play and Stop", "ID_TOOLS_PLAY" }, // 101
    { "Stop", "ID_TOOLS_STOPANALYZER" }, // 102
    { "Record", "ID_TOOLS_STARTANALYZER" }, // 103
    { "Forward", "ID_TOOLS_FORWARD" }, // 104
    { "Forward page", "ID_TOOLS_FORWARD_PAGE" }, // 105
    { "Forward to end", "ID_TOOLS_FORWARD_TO_END" }, // 106
    { "Forward to end of file", "ID_TOOLS_FORWARD_END_OF_FILE" }, // 107
    { "Replay last take", "ID_REPLAYLASTTAKE" }, // 108
    { "UseVideo", "ID_TOOLS_USE_VIDEO" }, // 109
    { "Live Preview", "ID_TOOLS_LIVE_PREVIEW" }, // 110
    { "Loop playback", "ID_TOOLS_LOOPSELECTION" }, // 111
    { "Play Selected Tones", "ID_TOOLS_STARTTONEGENERATOR" }, // 112
    { "Stop Playing Tones", "ID_TOOLS_STOPTONEGENERATOR" }, // 113
    { "Deselect all Tones", "ID_TOOLS_DESELECTALLTONES" }, // 114
    { "ProfileManager", "ID_TOOLS_MANAGEPROFILES" }, // 115
    { "Options", "ID_TOOLS_OPTIONS" }, // 116
    { "Volume", nullptr }, // 117
    { "Increase input volume", "ID_VOLUME_INCREASEINPUT" }, // 118
    { "Decrease input volume", "ID_VOLUME_DECREASEINPUT" }, // 119
    { "Increase output volume", "ID_VOLUME_INCREASEOUTPUT" }, // 120
    { "Decrease output volume", "ID_VOLUME_DECREASEOUTPUT" }, // 121
    { "Video", nullptr }, // 122
    { "Go To Previous Frame", "ID_VIDEOVIEWCONTEXT_STEPBACKWARD" }, // 123
    { "Go To Next Frame", "ID_VIDEOVIEWCONTEXT_STEPFORWARD" }, // 124
    { "Skip Backward", "ID_VIDEOVIEWCONTEXT_SKIPBACKWARD" }, // 125
    { "Skip Forward", "ID_VIDEOVIEWCONTEXT_SKIPFORWARD" }, // 126
    { "Toggle Maximized Video", "ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED" }, // 127
    { "Window", nullptr }, // 128
    { "NewWindowOnCurrentSelection", "ID_WINDOW_NEWWINDOWOFCURRENTFILE" }, // 129
    { "Tile horizontally", "ID_WINDOW_TILEHORIZONTALLY" }, // 130
    { "Tile vertically", "ID_WINDOW_TILEVERTICALLY" }, // 131
    { "Maximize current window", "ID_WINDOW_TILING_OFF" }, // 132
    { "Close all", "ID_WINDOW_CLOSE_ALL" }, // 133
    { "Close all but active", "ID_WINDOW_CLOSEALLBUTACTIVE" }, // 134
    { "Activate Next Window", "ID_WINDOW_NEXT" }, // 135
    { "Activate Previous Window", "ID_WINDOW_PREVIOUS" }, // 136
    { "Overtone Sliders", nullptr }, // 137
    { "Show Sliders", "ID_SLIDERS_SHOWSLIDERS" }, // 138
    { "Select All Sliders", "ID_SLIDERS_SELECTALL" }, // 139
    { "Insert Overtone Slider", "ID_INSERTNOTESLIDER" }, // 140
    { "Use Note Transcription Tool", "ID_USE_TRANSCRIBE_TOOL" }, // 141
    { "Fix Sliders on Screen", "ID_TOOLBAR_FIXSLIDERSONSCREEN" }, // 142
    { "Display", nullptr }, // 143
    { "Toggle Spectrum", "ID_TOOLBAR_ANALYZER_SPECTRUM" }, // 144
    { "Toggle Spectrogram", "ID_DISPLAY_SPECTROGRAM" }, // 145
    { "Toggle Average Spectrum", "ID_DISPLAY_AVERAGESPECTRUM" }, // 146
    { "Toggle Normalized Spectrum", "ID_NORMALIZESPECTRUM" }, // 147
    { "Disable Analyzer Display", "ID_DISPLAY_ANALYZER_OFF" }, // 148
    { "Show Spectrogram", "ID_DISPLAY_SHOWONLYSPECTROGRAM" }, // 149
    { "Show Spectrum", "ID_DISPLAY_SHOWONLYSPECTRUM" }, // 150
    { "Show Spectrogram and Spectrum", "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM" }, // 151
    { "Linear Scale", "ID_TOOLBAR_SCALELINEAR" }, // 152
    { "Log Scale", "ID_TOOLBAR_SCALELOG" }, // 153
    { "Show Notename", "ID_TOOLBAR_SHOW_NOTENAME" }, // 154
    { "Show Frequency", "ID_TOOLBAR_SHOW_FREQUENCY" }, // 155
    { "Use sharp accidental", "ID_USESHARPACCIDENTAL" }, // 156
    { "Transparent Sliders", "ID_TOOLBAR_DRAW_TRANSPARENT" }, // 157
    { "Snap to tempered", "ID_TOOLBAR_SNAPTOTEMPERED" }, // 158
    { "Draw tempered lines", "ID_TOOLBAR_DRAWTEMPERED" }, // 159
    { "Track current note", "ID_SHOW_CURRENT_NOTE" }, // 160
    { "Mini EGG", "ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG" }, // 161
    { "Animate Mini EGG", "ID_RESTART_MINI_SHORTTERM_EGG_MORPH" }, // 162
    { "Settings", nullptr }, // 163
    { "Recording Settings", "ID_OPTIONS_AUDIO" }, // 164
    { "Playback Settings", "ID_OPTIONS_DEVICE" }, // 165
    { "Analyzer Settings", "ID_OPTIONS_ANALYZER" }, // 166
    { "Analyzer View", "ID_OPTIONS_ANALYZERVIEW" }, // 167
    { "Colormap Editor", "ID_OPTIONS_COLORMAP" }, // 168
    { "Scale", "ID_OPTIONS_SCALE" }, // 169
    { "Sliders", "ID_OPTIONS_SLIDERS" }, // 170
    { "Profiles", nullptr }, // 171
    { "SelectProfile00", "ID_PROFILES_PROFILE00" }, // 172
    { "SelectProfile01", "ID_PROFILES_PROFILE01" }, // 173
    { "SelectProfile02", "ID_PROFILES_PROFILE02" }, // 174
    { "SelectProfile03", "ID_PROFILES_PROFILE03" }, // 175
    { "SelectProfile04", "ID_PROFILES_PROFILE04" }, // 176
    { "SelectProfile05", "ID_PROFILES_PROFILE05" }, // 177
    { "SelectProfile06", "ID_PROFILES_PROFILE06" }, // 178
    { "SelectProfile07", "ID_PROFILES_PROFILE07" }, // 179
    { "SelectProfile08", "ID_PROFILES_PROFILE08" }, // 180
    { "SelectProfile09", "ID_PROFILES_PROFILE09" }, // 181
    { "SelectProfile10", "ID_PROFILES_PROFILE10" }, // 182
    { "SelectProfile11", "ID_PROFILES_PROFILE11" }, // 183
    { "SelectProfile12", "ID_PROFILES_PROFILE12" }, // 184
};

// Headings that stand for menus of the main window, with their menu numbers.
const std::pair<int, int> kMenuHeadings[] = { { 0, 0 }, { 14, 1 }, { 40, 2 }, { 66, 3 }, { 80, 4 }, { 96, 6 },
    { 128, 7 }, { 137, 9 }, { 163, 10 } };

// Headings with fixed titles, translated in the context "HotkeyTable".
const std::pair<int, const char*> kTitledHeadings[] = { { 63, QT_TRANSLATE_NOOP("HotkeyTable", "Rulers") },
    { 76, QT_TRANSLATE_NOOP("HotkeyTable", "Average Spectrum") },
    { 117, QT_TRANSLATE_NOOP("HotkeyTable", "Volume") }, { 122, QT_TRANSLATE_NOOP("HotkeyTable", "Video") },
    { 143, QT_TRANSLATE_NOOP("HotkeyTable", "Display") },
    { 171, QT_TRANSLATE_NOOP("HotkeyTable", "Profiles") } };

// Maps the stored names to row numbers, built once on first use. Headings are included, so a name
// such as "File" is found too.
const std::unordered_map<std::string, int>& entryIndex()
{
    static const std::unordered_map<std::string, int> index = [] {
        std::unordered_map<std::string, int> built;
        // emplace keeps the first row when two share a name, so names have to be unique for each
        // row to be found again.
        for (int i = 0; i < HotkeyTable::NumHotkeys; ++i)
            built.emplace(kEntries[i].keyName, i);
        return built;
    }();
    return index;
}

bool isProfileHotkey(int index)
{
    // Both ends belong to the range.
    return index >= HotkeyTable::FirstProfileHotkey && index <= HotkeyTable::LastProfileHotkey;
}

bool validIndex(int index)
{
    return index >= 0 && index < HotkeyTable::NumHotkeys;
}

} // namespace

// Resolves each row's command name once, so that later lookups by row need no string search. The
// key sequences start out empty.
HotkeyTable::HotkeyTableInstance::HotkeyTableInstance()
{
    for (int i = 0; i < NumHotkeys; ++i) {
        const char* command = kEntries[i].command;
        // A heading gets NoCommand, and so does a row whose command name ActionString does not
        // know.
        m_commands[i] = command ? ActionString::toID(command) : ActionID::NoCommand;
        // Headings are told by the null command name and not by NoCommand, so a misspelt command
        // does not turn its row into a heading.
        m_headings[i] = command == nullptr;
    }
    m_slotInUse.fill(false);
}

HotkeyTable::HotkeyTableInstance::~HotkeyTableInstance() = default;

// Clears the keys and the profile bindings. The commands and heading marks come from kEntries and
// stay as the constructor set them.
void HotkeyTable::HotkeyTableInstance::loadDefaultValues()
{
    m_keys.fill(QKeySequence());
    m_profileIndexes.clear();
    m_entryProfiles.clear();
    m_slotInUse.fill(false);
}

namespace {

// Qt reads a text it does not know ("Ctrl+", "F99") as an unknown key whose portable text is empty,
// and a control character as a key it writes back as that character.
bool hasPrintableKeys(const QKeySequence& keys)
{
    // An empty sequence has no key to look at and would pass the loop below.
    if (keys.isEmpty())
        return false;
    // A sequence can hold several key presses, as in "Ctrl+K, Ctrl+C"; one bad press rejects the
    // whole.
    for (int i = 0; i < keys.count(); ++i) {
        const Qt::Key key = keys[i].key();
        // Keys below Key_Space are the control characters. Named keys such as Tab or F5 have much
        // higher codes in Qt and pass.
        if (key == Qt::Key_unknown || key < Qt::Key_Space)
            return false;
    }
    // The space bar passes, because its portable text is the word "Space".
    return !keys.toString(QKeySequence::PortableText).trimmed().isEmpty();
}

} // namespace

// Replaces the whole table with the element's children, in document order. A "Hotkey" child names
// a row, a "Profile" child names a settings profile that is bound to a row on the spot; either way
// the child's sequences then go into that row. Children with other tags, unknown names or another
// platform are passed over.
void HotkeyTable::HotkeyTableInstance::readFromElement(const XmlElement& element)
{
    const auto& index = entryIndex();
    // Rows missing from the file have no keys, and bindings from an earlier read would occupy rows
    // that the profiles below need.
    loadDefaultValues();
    // Carried from child to child: one without a name belongs to the name before it. It is updated
    // ahead of the platform check, so a skipped child still passes its name on.
    std::string name;
    // The profile hotkeys are written in table order, each free one that has keys as a "Hotkey"
    // child: a profile takes the first free one after the profile hotkey read last, which is the
    // one it was written from, so that the free keys stay where they were.
    int nextProfileHotkey = FirstProfileHotkey;
    for (const XmlElement& child : element.children()) {
        const XmlAttribute nameAttribute = child.attribute("name");
        if (nameAttribute)
            name = nameAttribute.value();
        // A child without "os" holds for every platform.
        const XmlAttribute os = child.attribute("os");
        if (os && os.value() != "mac")
            continue;
        int entry = -1;
        const std::string tag = child.name();
        if (tag == "Hotkey") {
            auto it = index.find(name);
            if (it == index.end())
                continue;
            entry = it->second;
        } else if (tag == "Profile") {
            // Does nothing for a profile that is already bound, so a second child for the same
            // profile finds the same row.
            registerProfile(name, nextProfileHotkey);
            entry = getProfileHotkeyIndex(name);
            // With every profile hotkey taken, the profile stays unbound and its keys are dropped.
            if (entry == NoProfileHotkey)
                continue;
        } else {
            continue;
        }
        // Applies to both tags. With "Profile" A, a "Hotkey" for the second profile row and
        // "Profile" B, A takes the first row, the "Hotkey" child moves the position to the third,
        // and B takes the third, leaving the second free with its keys.
        if (isProfileHotkey(entry))
            nextProfileHotkey = entry + 1;
        const std::vector<XmlAttribute> attributes = child.attributes();
        // Counts accepted sequences, not attributes: when "value" is blank and "value1" holds F5,
        // F5 becomes the primary one.
        int stored = 0;
        // The scan starts at the second attribute, since writeToElement puts "name" first. It ends
        // after two accepted sequences, as a row has two slots.
        for (size_t i = 1; i < attributes.size() && stored < 2; ++i) {
            // A prefix test, so it matches "value" and "value1" alike.
            if (attributes[i].name().rfind("value", 0) != 0)
                continue;
            const QString text = QString::fromStdString(attributes[i].value());
            if (text.trimmed().isEmpty())
                continue;
            // A text without a printable key would be written back empty and read as blank next
            // time: it is passed over now, so that what is read is what is written.
            const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
            if (!hasPrintableKeys(keys))
                continue;
            // Row 5 has its primary sequence in slot 10 and its alternate in slot 11. A slot that
            // gets no sequence here keeps what an earlier child for the same row put there.
            m_keys[entry * 2 + stored] = keys;
            ++stored;
        }
    }
}

// Writes one child for each row that has keys, in row order, which readFromElement relies on to
// put profiles back in their rows. The row number itself is not stored.
void HotkeyTable::HotkeyTableInstance::writeToElement(XmlElement& element) const
{
    // Null while no manager is published; the slot marks then decide alone which rows are bound.
    const SettingsSchemaManager* profiles = SettingsSchema::publishedManager();
    for (int i = 0; i < NumHotkeys; ++i) {
        const QKeySequence& primary = m_keys[i * 2];
        const QKeySequence& alternate = m_keys[i * 2 + 1];
        // This also leaves out a bound profile without keys, so its binding is not in the file.
        // registerListedProfiles can bind it again later.
        if (m_headings[i] || (primary.isEmpty() && alternate.isEmpty()))
            continue;
        XmlElement child;
        const std::string profileName = isProfileHotkey(i) ? getProfileName(i) : std::string();
        // With a manager, a binding counts only while the profile is still in its list. The row of
        // a removed profile is then written as a free "Hotkey" and keeps its keys.
        const bool bound
            = isProfileHotkey(i) && (profiles ? profiles->schemas().contains(profileName) : m_slotInUse[i]);
        if (bound) {
            child = element.appendChild("Profile");
            child.setAttribute("name", profileName);
        } else {
            // Also a profile hotkey that no existing profile holds: its keys wait for the next
            // profile that takes it.
            child = element.appendChild("Hotkey");
            child.setAttribute("name", kEntries[i].keyName);
        }
        // Portable text reads back the same on each platform and in each language. An empty slot
        // gets no attribute, so an alternate sequence on its own returns as the primary one.
        if (!primary.isEmpty())
            child.setAttribute("value", primary.toString(QKeySequence::PortableText).toStdString());
        if (!alternate.isEmpty())
            child.setAttribute("value1", alternate.toString(QKeySequence::PortableText).toStdString());
    }
}

HotkeyTable::HotkeyTableInstance& HotkeyTable::HotkeyTableInstance::getInstance()
{
    static HotkeyTableInstance instance;
    return instance;
}

// Binds the profile to the first free profile row at or after from, or failing that to the first
// free one of the whole range. Keys already in that row stay and now select this profile. Nothing
// happens when the profile is bound already or no row is free.
void HotkeyTable::HotkeyTableInstance::registerProfile(const std::string& profileName, int from)
{
    if (m_profileIndexes.size() >= kProfileHotkeys || m_profileIndexes.contains(profileName))
        return;
    const auto firstFree = [this](int first) {
        // A start below the range is raised to its first row, so callers need not know where the
        // profile rows begin.
        for (int i = std::max(first, int(FirstProfileHotkey)); i <= LastProfileHotkey; ++i) {
            if (!m_slotInUse[i])
                return i;
        }
        return int(NoProfileHotkey);
    };
    int slot = firstFree(from);
    // The second search finds gaps ahead of the starting position. If only the first row is free
    // and from is the third, the profile gets the first.
    if (slot == NoProfileHotkey)
        slot = firstFree(FirstProfileHotkey);
    if (slot == NoProfileHotkey)
        return;
    // Should a free row still carry a name, that name's entry is removed, so that two profiles
    // cannot point to one row.
    auto previous = m_entryProfiles.find(slot);
    if (previous != m_entryProfiles.end())
        m_profileIndexes.erase(previous->second);
    // The two maps and the slot mark describe the same binding and have to change together, here
    // as in deleteProfile.
    m_profileIndexes[profileName] = slot;
    m_entryProfiles[slot] = profileName;
    m_slotInUse[slot] = true;
}

void HotkeyTable::HotkeyTableInstance::registerListedProfiles()
{
    // Without a published manager there is no list to bind from, and the existing bindings stay.
    const SettingsSchemaManager* profiles = SettingsSchema::publishedManager();
    if (!profiles)
        return;
    int count = 0;
    for (const auto& entry : profiles->schemas()) {
        // Looks at no more than the first kProfileHotkeys profiles of the list. Those already
        // bound count as well, so a profile further down is not reached even while a row is free.
        if (count++ == kProfileHotkeys)
            break;
        registerProfile(entry.first);
    }
}

int HotkeyTable::HotkeyTableInstance::getProfileHotkeyIndex(const std::string& profileName) const
{
    auto it = m_profileIndexes.find(profileName);
    return it == m_profileIndexes.end() ? NoProfileHotkey : it->second;
}

// Frees the profile's row but leaves its key sequences in place, so the next profile that takes
// the row gets them.
void HotkeyTable::HotkeyTableInstance::deleteProfile(const std::string& profileName)
{
    auto it = m_profileIndexes.find(profileName);
    if (it == m_profileIndexes.end())
        return;
    // The row number is read through the iterator, so the entry it points to has to be erased
    // last.
    m_slotInUse[it->second] = false;
    m_entryProfiles.erase(it->second);
    m_profileIndexes.erase(it);
}

std::string HotkeyTable::HotkeyTableInstance::getProfileName(int index) const
{
    auto it = m_entryProfiles.find(index);
    // An empty name means that no profile is bound to the row.
    return it == m_entryProfiles.end() ? std::string() : it->second;
}

// Looks the bound name up in the published manager at each call. The result is null when there is
// no manager, when the row is unbound, or when the list no longer has that profile.
const SettingsSchema* HotkeyTable::HotkeyTableInstance::getProfile(int index) const
{
    const SettingsSchemaManager* profiles = SettingsSchema::publishedManager();
    auto bound = m_entryProfiles.find(index);
    if (!profiles || bound == m_entryProfiles.end())
        return nullptr;
    auto it = profiles->schemas().find(bound->second);
    // Points into the manager's own list, so it should not be kept across changes to that list.
    return it == profiles->schemas().end() ? nullptr : &it->second;
}

// Takes a sequence away from whatever rows hold it, for instance before it is given to another
// row.
void HotkeyTable::HotkeyTableInstance::removeExistingEntries(const QKeySequence& keys)
{
    // Goes over primary and alternate slots alike. Clearing a primary one does not move the
    // alternate up, so a row can be left with only its alternate.
    for (QKeySequence& slot : m_keys) {
        if (slot == keys)
            slot = QKeySequence();
    }
}

// Gives 0 for a free primary slot, 1 for a free alternate and -1 when both are taken. The row
// number is not checked and has to be valid.
int HotkeyTable::HotkeyTableInstance::findFirstFreeIndex(int index) const
{
    if (m_keys[index * 2].isEmpty())
        return 0;
    return m_keys[index * 2 + 1].isEmpty() ? 1 : -1;
}

std::string HotkeyTable::keyName(int index)
{
    // The stored name from kEntries, empty for a number outside the table.
    return validIndex(index) ? kEntries[index].keyName : std::string();
}

QKeySequence HotkeyTable::getHotkey(int index)
{
    if (!validIndex(index))
        return QKeySequence();
    // Reports the primary sequence only; a row that has just an alternate gives an empty result.
    return HotkeyTableInstance::getInstance().key(index, 0);
}

std::string HotkeyTable::getHotkeyString(int index)
{
    // Native text follows the platform's way of writing keys, so it is for display; files use the
    // portable text.
    return getHotkey(index).toString(QKeySequence::NativeText).toStdString();
}

// Tries several sources in turn: the menu title for a menu heading, the window's text for the
// row's command, the special title of the screenshot hotkey, and the fixed titles of the other
// headings.
QString HotkeyTable::getHotkeyDisplayName(int index)
{
    // The texts belong to the main window, so until they are registered each name is empty.
    const MainWindowTexts* window = MainWindowTexts::registered();
    if (!window || !validIndex(index))
        return QString();
    // For example, row 14 takes the title of menu 1.
    for (const auto& [heading, menu] : kMenuHeadings) {
        if (heading == index)
            return window->menuTitle(menu);
    }
    // Headings such as 63 arrive here with NoCommand and get their fixed title only if the window
    // has no text for that number.
    const QString text = window->actionText(HotkeyTableInstance::getInstance().command(index));
    if (!text.isEmpty())
        return text;
    if (index == kScreenshotHotkey)
        return tr("Export Image Keyboard Shortcut");
    for (const auto& [heading, title] : kTitledHeadings) {
        if (heading == index)
            return QCoreApplication::translate("HotkeyTable", title);
    }
    // Makes a row without any title visible by its stored name instead of leaving a blank line.
    return QStringLiteral("*** unnamed action: %1").arg(QString::fromUtf8(kEntries[index].keyName));
}
