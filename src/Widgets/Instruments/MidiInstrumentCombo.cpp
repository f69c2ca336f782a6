/*
 * Builds a list of instrument rows under group headers and turns the user's moves through it into
 * calls on the owner. populate() fills the rows with signals blocked and stores a program number
 * on each, which currentProgram() and the preview code read back instead of counting rows. A
 * selection change goes through skipHeader(), which steps off a header and then notifies the
 * owner. While the list is open, onItemHighlighted() restarts a single timer, and timerEvent()
 * asks for the preview once it expires. Calls to the owner are skipped as long as no listener is
 * set.
 */
#include "Widgets/Instruments/MidiInstrumentCombo.h"

#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Instruments/MidiInstrumentComboParent.h"
#include "Widgets/Texts/StringTable.h"

#include <QAbstractItemView>
#include <QSignalBlocker>
#include <QTimerEvent>

namespace {

// Each group header followed by its eight programs.
const char* const kInstrumentTexts[144] = {
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Piano"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Acoustic Grand Piano"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Bright Acoustic Piano"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Grand Piano"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Honky-Tonk Piano"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Piano 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Piano 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Harpsichord"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Clavi"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Chromatic Percussion"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Celesta"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Glockenspiel"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Music Box"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Vibraphone"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Marimba"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Xylophone"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tubular Bells"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Dulcimer"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Organs"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Drawbar Organ"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Percussive Organ"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Rock Organ"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Church Organ"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Reed Organ"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Accordion"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Harmonica"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tango Accordion"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Guitars"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Acoustic Guitar (nylon)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Acoustic Guitar (steel)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Guitar (jazz)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Guitar (clean)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Guitar (muted)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Overdriven Guitar"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Distortion Guitar"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Basses"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Acoustic Bass"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Bass (finger)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Electric Bass (pick)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Fretless Bass"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Slap Bass 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Slap Bass 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Bass 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Bass 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Strings"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Violin"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Viola"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Cello"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Contrabass"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tremolo Strings"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pizzicato Strings"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Orchestral Harp"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Timpani"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Ensemble"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "String Ensemble 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "String Ensemble 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "SynthStrings 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "SynthStrings 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Choir Aahs"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Voice Oohs"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Voice"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Brass"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Trumpet"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Trombone"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tuba"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "French Horn"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Brass Section"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "SynthBrass 1"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "SynthBrass 2"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Reed"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Soprano Sax"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Alto Sax"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tenor Sax"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Baritone Sax"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Oboe"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "English Horn"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Bassoon"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Clarinet"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pipe"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Piccolo"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Flute"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Recorder"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pan Flute"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Blown Bottle"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Shakuhachi"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Whistle"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Ocarina"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Lead"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 1 (square)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 2 (sawtooth)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 3 (calliope)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 4 (chiff)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 5 (charang)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 6 (voice)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 7 (fifths)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Lead 8 (bass+lead)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Pad"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 1 (new age)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 2 (warm)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 3 (polysynth)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 4 (choir)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 5 (bowed)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 6 (metallic)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 7 (halo)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Pad 8 (sweep)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Effects"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 1 (rain)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 2 (soundtrack)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 3 (crystal)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 4 (atmosphere)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 5 (brightness)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 6 (goblins)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 7 (echoes)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "FX 8 (sci-fi)"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Ethnic"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Sitar"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Banjo"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Shamisen"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Koto"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Kalimba"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Bagpipe"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Fiddle"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Shanai"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Percussive"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Tinkle Bell"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Agogo"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Steel Drums"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Woodblock"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Taiko Drum"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Melodic Tom"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Synth Drum"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Sound Effects"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Guitar Fret Noise"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Breath Noise"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Seashore"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Bird Tweet"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Telephone Ring"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Helicopter"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Applause"),
    QT_TRANSLATE_NOOP("MidiInstrumentCombo", "Gunshot"),
};

// One colour per group, reused after eight: the ninth group, Reed, gets the same white as Piano.
// populate() wraps its index with % 8, so the array size and that divisor must change together.
const QColor kBandColors[8] = { QColor(0xFF, 0xFF, 0xFF), QColor(0xCC, 0xFF, 0xFF), QColor(0xFF, 0xCC, 0xFF),
    QColor(0xCC, 0xCC, 0xFF), QColor(0xFF, 0xFF, 0xCC), QColor(0xCC, 0xFF, 0xCC), QColor(0xFF, 0xCC, 0xCC),
    QColor(0xCC, 0xCC, 0xCC) };

// A newly highlighted row starts this wait again, so sweeping quickly over the list asks for no
// preview.
constexpr int kPreviewDelayMs = 300;

} // namespace

MidiInstrumentCombo::MidiInstrumentCombo(QWidget* parent)
    : FontStyleComboBox(parent)
{
    // populate() blocks this widget's signals, so the slot runs for later selection changes and
    // not while the list is being built.
    connect(this, &QComboBox::currentIndexChanged, this, &MidiInstrumentCombo::skipHeader);
}

MidiInstrumentCombo::~MidiInstrumentCombo()
{
    m_previewTimer.stop();
}

// Rebuilds the whole list and selects the row of the given program. A changed sine setting shows
// only after this runs again, since m_withSineEntry is read nowhere else. A program without a row,
// such as 128, or -1 when there is no sine entry, selects row 0.
void MidiInstrumentCombo::populate(int program)
{
    // Without the blocker, clear() and the first addItem() would change the current index and
    // report a half-built list to the owner through skipHeader(). It lasts to the end of the
    // method, so the final selection is not reported either.
    const QSignalBlocker blocker(this);
    clear();
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    int selected = -1;
    if (m_withSineEntry) {
        // This is row 0 because clear() has just emptied the list. The stored -1 marks a row that
        // is no MIDI program, and timerEvent() tests for the same value.
        addItem(StringTable::stringById(StringTable::PureSineWave));
        setItemData(0, bold, Qt::FontRole);
        setItemData(0, -1, MidiProgramRole);
        setItemData(0, QColor(Qt::white), Qt::ForegroundRole);
        setItemData(0, QColor(0, 204, 0), Qt::BackgroundRole);
        if (program == -1)
            selected = 0;
    }
    // Row of the first header: 1 when the sine entry is present, otherwise 0. The loop below adds
    // it to the table index to get the row.
    const int first = count();
    // The table holds source texts marked with this class's name as their context, which is the
    // context tr() searches. They are translated at each fill.
    for (const char* text : kInstrumentTexts)
        addItem(tr(text));
    // p counts instruments only, while k also counts headers. At k = 18, Organs, p is 16 and the
    // header does not advance it, so Drawbar Organ at k = 19 is program 16 and Percussive Organ at
    // k = 20 is 17. The last row, k = 143, gets 127.
    int p = 0;
    int band = -1;
    for (int k = 0; k < 144; ++k) {
        const int row = first + k;
        // Headers sit at every ninth index: 0, 9, 18 and so on up to 135. Since index 0 is one of
        // them, band rises from -1 to 0 before it is first used to pick a colour.
        const bool header = k % 9 == 0;
        if (header) {
            setItemData(row, bold, Qt::FontRole);
            setItemData(row, true, ComboHeaderRole);
            band = (band + 1) % 8;
        }
        setItemData(row, QColor(Qt::black), Qt::ForegroundRole);
        setItemData(row, kBandColors[band], Qt::BackgroundRole);
        // A header gets a program too, that of the instrument right below it, so resting on a
        // header previews the first sound of its group.
        setItemData(row, p, MidiProgramRole);
        // A header and its first instrument share p, so program 16 matches twice, first at Organs
        // and then at Drawbar Organ. The later match wins, which selects the instrument and not
        // the header.
        if (p == program)
            selected = row;
        if (!header)
            ++p;
    }
    // Measured after filling, because a combo box's width hint can depend on the texts of its
    // items.
    view()->setMinimumSize(sizeHint().width(), 500);
    setCurrentIndex(selected >= 0 ? selected : 0);
}

// Falls back to the row index when the row carries no program. With nothing selected the data is
// invalid and the result is -1.
int MidiInstrumentCombo::currentProgram() const
{
    const QVariant program = currentData(MidiProgramRole);
    return program.isValid() ? program.toInt() : currentIndex();
}

// Keeps a group header from staying the current row. In the table a header is always followed by
// an instrument, so row + 1 exists.
void MidiInstrumentCombo::skipHeader(int row)
{
    // setCurrentIndex() emits the change signal and re-enters this slot for the instrument row
    // before it returns, so the current row is already the instrument when the owner is called
    // below. Rows without the header role give an invalid QVariant, which reads as false.
    if (itemData(row, ComboHeaderRole).toBool())
        setCurrentIndex(row + 1);
    if (m_parent)
        m_parent->onInstrumentChanged();
}

void MidiInstrumentCombo::showPopup()
{
    m_popupOpen = true;
    // Treating the current row as already highlighted means that a highlight report for it on
    // opening starts no preview; the user has to move to another row first.
    m_highlightedRow = currentIndex();
    if (m_parent)
        m_parent->stopInstrumentPreview(false);
    FontStyleComboBox::showPopup();
}

void MidiInstrumentCombo::hidePopup()
{
    m_popupOpen = false;
    // Cancels a wait that is still running; otherwise a preview could begin after the list has
    // closed.
    m_previewTimer.stop();
    if (m_parent)
        m_parent->stopInstrumentPreview(false);
    FontStyleComboBox::hidePopup();
}

// Asks the owner to stop the preview of the previous row and begins the wait for the new one. A
// repeated report of the same row returns early, so it neither stops a preview nor lengthens the
// wait.
void MidiInstrumentCombo::onItemHighlighted(int row)
{
    if (row == m_highlightedRow)
        return;
    if (m_parent)
        m_parent->stopInstrumentPreview(false);
    m_highlightedRow = row;
    // Starting a QBasicTimer that is already running replaces its timer, so at most one wait is
    // pending.
    m_previewTimer.start(kPreviewDelayMs, Qt::CoarseTimer, this);
}

void MidiInstrumentCombo::timerEvent(QTimerEvent* event)
{
    // An event with another id does not belong to the preview wait. It goes to the base class,
    // which may run timers of its own.
    if (event->timerId() != m_previewTimer.timerId()) {
        FontStyleComboBox::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until it is stopped, so this makes the wait a single shot. It comes
    // before the owner check so that the timer also ends when there is no listener.
    m_previewTimer.stop();
    if (!m_parent)
        return;
    m_parent->stopInstrumentPreview(false);
    // The row number stands in when the row has no stored program, the same fallback as in
    // currentProgram(). For the sine entry the stored -1 replaces it, and the second argument of
    // the preview call becomes false.
    m_previewProgram = m_highlightedRow;
    const QVariant program = itemData(m_highlightedRow, MidiProgramRole);
    if (program.isValid())
        m_previewProgram = program.toInt();
    m_parent->previewInstrument(this, m_previewProgram != -1, m_previewProgram);
}
