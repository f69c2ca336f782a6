/*
 * Keeps a frequency, or a from/to pair, in step between note lists and number fields. initSingle()
 * or initRange() must run first, since they fill the widgets and then connect them. User input
 * arrives in the slots, which update m_from and m_to, mostly through applyValue(); the widgets are
 * then rewritten with their signals blocked and hasChanged() is emitted. In single mode m_from and
 * m_to stay equal.
 */
#include "Widgets/Ranges/FreqRangeWidgetController.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Settings/Colors/ColorTable.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace {

void setNumber(NumericEditWidget* edit, double value)
{
    // The second field is optional, so callers may pass null.
    if (!edit)
        return;
    // Without the blocker, valueChanged would re-enter the edit slots and apply the value a second
    // time.
    const QSignalBlocker blocker(edit);
    edit->setValue(value);
}

} // namespace

FreqRangeWidgetController::FreqRangeWidgetController(
    QObject* parent, QComboBox* notes, NumericEditWidget* edit)
    : QObject(parent)
    , m_single(true)
    , m_fromNotes(notes)
    , m_toNotes(nullptr)
    , m_fromEdit(edit)
    , m_toEdit(nullptr)
    , m_octavesOnly(nullptr)
    , m_swap(nullptr)
{
}

FreqRangeWidgetController::FreqRangeWidgetController(QObject* parent, QComboBox* fromNotes,
    QComboBox* toNotes, NumericEditWidget* fromEdit, NumericEditWidget* toEdit, QAbstractButton* octavesOnly,
    QAbstractButton* swap)
    : QObject(parent)
    , m_single(false)
    , m_fromNotes(fromNotes)
    , m_toNotes(toNotes)
    , m_fromEdit(fromEdit)
    , m_toEdit(toEdit)
    , m_octavesOnly(octavesOnly)
    , m_swap(swap)
{
}

void FreqRangeWidgetController::fillNoteList(QComboBox& combo, int row)
{
    const QSignalBlocker blocker(&combo);
    const QColor high = ColorTable::getQColor(ColorTable::NoteComboHigh);
    const QColor low = ColorTable::getQColor(ColorTable::NoteComboLow);
    QColor bands[11];
    for (int i = 0; i < 11; ++i) {
        // Odd bands are white; even ones fade from the high colour towards the low one. Band 0 is
        // exactly high, and band 10, at t = 10/11, stops just short of low.
        if (i % 2) {
            bands[i] = Qt::white;
            continue;
        }
        const double t = i / 11.0;
        bands[i] = QColor::fromRgbF(static_cast<float>(high.redF() + (low.redF() - high.redF()) * t),
            static_cast<float>(high.greenF() + (low.greenF() - high.greenF()) * t),
            static_cast<float>(high.blueF() + (low.blueF() - high.blueF()) * t));
    }

    combo.clear();
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    int passedCs = 0;
    for (int note : notes.scaleNotes) {
        QString name = notes.getNoteNameQ(note);
        // Swaps the ASCII signs for the musical sharp and flat. The match is case-sensitive, so a
        // capital B in a note name is left alone.
        name.replace(u'#', QChar(0x266F));
        name.replace(u'b', QChar(0x266D));
        combo.addItem(name);
        const int index = combo.count() - 1;
        // Read before passedCs is raised, so a note divisible by 12 keeps the band of the rows
        // before it and the colour changes on the next row. The cap at 10 keeps the index inside
        // the eleven bands; further octaves share the last one.
        const int band = std::min(passedCs, 10);
        if (note % 12 == 0) {
            QFont bold = combo.font();
            bold.setWeight(QFont::Bold);
            combo.setItemData(index, bold, Qt::FontRole);
            ++passedCs;
        }
        combo.setItemData(index, bands[band], ComboBackgroundColorRole);
    }
    // A negative row leaves the selection as filling the list has set it.
    if (row >= 0)
        combo.setCurrentIndex(row);
}

int FreqRangeWidgetController::nearestNoteRow(double frequency)
{
    // A negative index from the converter becomes row 0, so a list always gets a row to select.
    return std::max(FrequencyConverter::getInstance().getComboBoxIndex(frequency), 0);
}

double FreqRangeWidgetController::rowFrequency(int row)
{
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    // Covers -1, the index of a combo box with no selection, as well as rows past the end.
    if (row < 0 || row >= static_cast<int>(notes.scaleNotes.size()))
        return 0.0;
    return notes.noteFrequency(notes.scaleNotes[size_t(row)]);
}

void FreqRangeWidgetController::initSingle(int decimals, double frequency, double maximum)
{
    m_from = m_to = frequency;
    fillNoteList(*m_fromNotes, nearestNoteRow(frequency));
    m_fromEdit->init(NumericUnit::Hertz, decimals, NumericScale::Logarithmic, 0.1, maximum, m_from, 1.0);
    // Connecting last means that the first filling of the widgets triggers none of the slots.
    connectWidgets();
}

void FreqRangeWidgetController::initRange(double from, double to, double fromMaximum, double toMaximum)
{
    m_from = from;
    m_to = to;
    fillNoteList(*m_fromNotes, nearestNoteRow(from));
    if (m_toNotes)
        fillNoteList(*m_toNotes, nearestNoteRow(to));
    m_fromEdit->init(NumericUnit::Hertz, 1, NumericScale::Logarithmic, 0.1, fromMaximum, from, 1.0);
    if (m_toEdit)
        m_toEdit->init(NumericUnit::Hertz, 1, NumericScale::Logarithmic, 0.1, toMaximum, to, 1.0);
    connectWidgets();
}

// UniqueConnection lets an init method run again without a slot being called twice per signal. The
// first list and field are required; the other widgets may be null.
void FreqRangeWidgetController::connectWidgets()
{
    connect(m_fromNotes, &QComboBox::currentIndexChanged, this,
        &FreqRangeWidgetController::OnCbnSelchangeNoteMin, Qt::UniqueConnection);
    connect(m_fromEdit, &NumericEditWidget::valueChanged, this,
        &FreqRangeWidgetController::OnEnKillfocusScaleMin, Qt::UniqueConnection);
    if (m_single)
        return;
    if (m_toNotes)
        connect(m_toNotes, &QComboBox::currentIndexChanged, this,
            &FreqRangeWidgetController::OnCbnSelchangeNoteMax, Qt::UniqueConnection);
    if (m_toEdit)
        connect(m_toEdit, &NumericEditWidget::valueChanged, this,
            &FreqRangeWidgetController::OnEnKillfocusScaleMax, Qt::UniqueConnection);
    if (m_octavesOnly)
        connect(m_octavesOnly, &QAbstractButton::clicked, this,
            &FreqRangeWidgetController::onClickOctavesOnly, Qt::UniqueConnection);
    if (m_swap)
        connect(m_swap, &QAbstractButton::clicked, this, &FreqRangeWidgetController::onClickSwapFromAndTo,
            Qt::UniqueConnection);
}

void FreqRangeWidgetController::setSingleValue(double frequency)
{
    m_from = m_to = frequency;
    setNumber(m_fromEdit, frequency);
    updateNoteLists();
}

// Moves each list to the row for its stored frequency without signals. Otherwise the list's slot
// would replace a typed value with the frequency of the selected note.
void FreqRangeWidgetController::updateNoteLists()
{
    {
        const QSignalBlocker blocker(m_fromNotes);
        m_fromNotes->setCurrentIndex(nearestNoteRow(m_from));
    }
    if (!m_single && m_toNotes) {
        const QSignalBlocker blocker(m_toNotes);
        m_toNotes->setCurrentIndex(nearestNoteRow(m_to));
    }
}

bool FreqRangeWidgetController::octavesTicked() const
{
    return m_octavesOnly && m_octavesOnly->isChecked();
}

void FreqRangeWidgetController::OnCbnSelchangeNoteMin()
{
    const double f = rowFrequency(m_fromNotes->currentIndex());
    if (m_single) {
        m_from = m_to = f;
        setNumber(m_fromEdit, f);
        emit hasChanged();
        return;
    }
    applyValue(true, f);
}

void FreqRangeWidgetController::OnEnKillfocusScaleMin()
{
    const double v = m_fromEdit->spinBox()->value();
    if (m_single) {
        m_from = m_to = v;
        updateNoteLists();
        emit hasChanged();
        return;
    }
    applyValue(true, v);
}

void FreqRangeWidgetController::OnCbnSelchangeNoteMax()
{
    if (!m_single && m_toNotes)
        applyValue(false, rowFrequency(m_toNotes->currentIndex()));
}

void FreqRangeWidgetController::OnEnKillfocusScaleMax()
{
    if (!m_single && m_toEdit)
        applyValue(false, m_toEdit->spinBox()->value());
}

void FreqRangeWidgetController::onClickOctavesOnly()
{
    // Ticking the box recomputes To from the present From. Unticking it changes nothing.
    if (!m_single && octavesTicked())
        applyValue(true, m_from);
}

void FreqRangeWidgetController::onClickSwapFromAndTo()
{
    if (m_single)
        return;
    std::swap(m_from, m_to);
    // With octaves ticked, passing true sends the swapped pair through applyValue(): 440 to 880
    // becomes 880 to 440, and the falling direction is kept.
    setFromTo(true, m_from, m_to);
    emit hasChanged();
}

void FreqRangeWidgetController::applyValue(bool isFrom, double v)
{
    if (m_single) {
        m_from = m_to = v;
        setNumber(m_fromEdit, v);
        updateNoteLists();
        emit hasChanged();
        return;
    }
    if (octavesTicked()) {
        if (isFrom) {
            // To is worked out before m_from is overwritten, because the old pair tells the
            // direction. From 100 to 200, a new From of 150 gives To 300; from 200 to 100, a new
            // From of 300 gives To 150.
            m_to = m_from <= m_to ? 2 * v : v / 2;
            m_from = v;
        } else {
            // Here the direction is judged against the new To. With From at 100, a To of 300 gives
            // From 150, while a To of 80 gives From 160.
            m_from = m_from <= v ? v / 2 : 2 * v;
            m_to = v;
        }
    } else if (isFrom) {
        m_from = v;
    } else {
        m_to = v;
    }
    // false is required: the octave rule has been applied above, and true would call back into
    // this method without end while the box is ticked.
    setFromTo(false, m_from, m_to);
    emit hasChanged();
}

void FreqRangeWidgetController::setFromTo(bool applyOctaves, double from, double to)
{
    m_from = from;
    m_to = to;
    if (applyOctaves && octavesTicked()) {
        applyValue(true, m_from);
        return;
    }
    setNumber(m_fromEdit, m_from);
    setNumber(m_toEdit, m_to);
    updateNoteLists();
}

// Moves From to v and scales To by the same ratio, so the musical interval is kept rather than the
// difference in hertz.
void FreqRangeWidgetController::moveKeepingInterval(double v)
{
    if (m_single) {
        applyValue(true, v);
        return;
    }
    const double oldFrom = m_from;
    const double oldTo = m_to;
    m_from = v;
    // A zero From would divide by zero, and a To of zero or less has no ratio to keep; To then
    // stays as it was.
    if (oldTo > 0.0 && oldFrom != 0.0) {
        const FrequencyConverter& notes = FrequencyConverter::getInstance();
        // From 100 to 200 with v = 220 aims at 440, which is then taken to the frequency of a
        // note. From itself is not moved to a note.
        m_to = notes.noteFrequency(notes.noteIndex(v * oldTo / oldFrom));
    }
    setFromTo(false, m_from, m_to);
    emit hasChanged();
}
