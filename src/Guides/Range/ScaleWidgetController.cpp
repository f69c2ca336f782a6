/*
 * Carries a range between the widgets and the axis. A combo choice is first written to the editors
 * and a typed frequency is already there, so both paths meet in applyRange, which reads the
 * editors, sets the converter's range and writes the outcome back to all four widgets. The
 * converter must be set before initWidgets, which fills the widgets and connects the handlers.
 */
#include "Guides/Range/ScaleWidgetController.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Range/FrequencyEdit.h"
#include "Settings/Colors/ColorTable.h"

#include <QComboBox>
#include <QFont>

#include <array>
#include <cmath>

namespace {
constexpr int kBands = 11;

QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
        float(a.greenF() + (b.greenF() - a.greenF()) * t), float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Index -1, a combo without a current row, is clamped to the first note; an empty scale gives note
// 0.
int scaleNoteAt(int comboIndex)
{
    const std::vector<int>& notes = FrequencyConverter::getInstance().scaleNotes;
    if (notes.empty())
        return 0;
    return notes[size_t(std::clamp(comboIndex, 0, int(notes.size()) - 1))];
}
}

ScaleWidgetController::ScaleWidgetController(QObject* parent, QComboBox* lowNoteCombo,
    QComboBox* highNoteCombo, FrequencyEdit* fromEditor, FrequencyEdit* toEditor)
    : QObject(parent)
    , m_lowCombo(lowNoteCombo)
    , m_highCombo(highNoteCombo)
    , m_fromEditor(fromEditor)
    , m_toEditor(toEditor)
{
}

void ScaleWidgetController::setConverter(LinLogConverter* converter)
{
    m_converter = converter;
}

double ScaleWidgetController::noteFrequency(int n)
{
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    if (n >= 0 && n < FrequencyConverter::kNoteCount)
        return notes.noteFrequency(n);
    // Outside the note table the frequency follows equal temperament, doubling every 12 notes: 12
    // above kA4Index gives twice a1Freq.
    return notes.a1Freq * std::exp2((n - FrequencyConverter::kA4Index) / 12.0);
}

void ScaleWidgetController::fillNoteCombo(QComboBox* combo, int currentIndex)
{
    if (!combo)
        return;
    // Clearing and filling move the current index, which would run noteChanged once the combos are
    // connected. The earlier blocking state is put back at the end, so a caller's own block
    // survives.
    const bool blocked = combo->blockSignals(true);
    const QColor high = ColorTable::getQColor(ColorTable::NoteComboHigh);
    const QColor low = ColorTable::getQColor(ColorTable::NoteComboLow);
    std::array<QColor, kBands> bands;
    // Even bands blend from high towards low, reaching 10/11 of the way at band 10; odd bands are
    // white.
    for (int i = 0; i < kBands; ++i)
        bands[size_t(i)] = i % 2 == 0 ? mix(high, low, double(i) / kBands) : QColor(0xff, 0xff, 0xff);
    combo->clear();
    QFont bold = combo->font();
    bold.setWeight(QFont::Bold);
    const FrequencyConverter& notes = FrequencyConverter::getInstance();
    int cs = 0;
    for (int note : notes.scaleNotes) {
        combo->addItem(notes.getNoteNameQ(note));
        const int row = combo->count() - 1;
        const bool isC = note % 12 == 0;
        if (isC)
            combo->setItemData(row, bold, Qt::FontRole);
        // The count rises only after a C is coloured, so each C closes its band. Going down from
        // C10, that row alone is band 0, B9 to C9 are band 1, and C0 ends band 10.
        combo->setItemData(row, bands[size_t(std::min(cs, kBands - 1))], Qt::BackgroundRole);
        if (isC)
            ++cs;
    }
    if (currentIndex >= 0)
        combo->setCurrentIndex(currentIndex);
    combo->blockSignals(blocked);
}

// Call this once, after setConverter: each call adds another connection to the combos, and without
// a converter nothing is filled or connected.
void ScaleWidgetController::initWidgets()
{
    if (!m_converter)
        return;
    fillNoteCombo(m_lowCombo, m_converter->lowestNoteIndex());
    fillNoteCombo(m_highCombo, m_converter->highestNoteIndex());
    m_fromEditor->init(1.0, 100000.0, m_converter->requiredMinimum(), 1.0);
    m_toEditor->init(1.0, 100000.0, m_converter->requiredMaximum(), 1.0);
    for (QComboBox* combo : { m_lowCombo, m_highCombo }) {
        if (combo)
            connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { noteChanged(); });
    }
    m_fromEditor->setValueChangedCallback([this](double) { frequencyChanged(); });
    m_toEditor->setValueChangedCallback([this](double) { frequencyChanged(); });
}

void ScaleWidgetController::noteChanged()
{
    if (!m_lowCombo || !m_highCombo)
        return;
    // The two choices may be crossed: with rows 10 and 40, row 40 feeds the from editor whichever
    // combo holds it.
    const int i = m_lowCombo->currentIndex();
    const int j = m_highCombo->currentIndex();
    // Combo indices: the larger index is the lower note.
    int a = std::max(i, j);
    int b = std::min(i, j);
    if (i == j) {
        a = i >= 1 ? i - 1 : 0;
        b = i >= 1 ? i : 1;
    }
    // The editors must be written before applyRange, which reads the range from them. Their
    // setValue is silent, so frequencyChanged does not run as well.
    m_fromEditor->setValue(std::round(noteFrequency(scaleNoteAt(a))));
    m_toEditor->setValue(std::round(noteFrequency(scaleNoteAt(b))));
    applyRange(true, true);
    emit commitScaleChange();
}

void ScaleWidgetController::frequencyChanged()
{
    applyRange(false, true);
    emit commitScaleChange();
}

// Without the editors, the bounds come from the engine axis, or from the edited converter itself
// when none is set.
void ScaleWidgetController::applyRange(bool snapToNotes, bool fromEditors)
{
    if (!m_converter)
        return;
    const LinLogConverter& engine = m_engineAxis ? *m_engineAxis : *m_converter;
    const double from = fromEditors ? m_fromEditor->value() : engine.requiredMinimum();
    const double to = fromEditors ? m_toEditor->value() : engine.requiredMaximum();
    m_converter->setRange(snapToNotes, from, to);
    // The bounds are read back because the converter may settle on others than those asked for, as
    // when snapping to notes.
    m_fromEditor->setValue(m_converter->requiredMinimum());
    m_toEditor->setValue(m_converter->requiredMaximum());
    auto setIndex = [](QComboBox* combo, int index) {
        if (!combo)
            return;
        // Unblocked, a moved index would run noteChanged and replace a freely typed range with
        // note frequencies.
        const bool blocked = combo->blockSignals(true);
        combo->setCurrentIndex(index);
        combo->blockSignals(blocked);
    };
    setIndex(m_lowCombo, m_converter->lowestNoteIndex());
    setIndex(m_highCombo, m_converter->highestNoteIndex());
}

// Never snaps to notes, so a free range stays free.
void ScaleWidgetController::refresh(bool emitCommit, bool fromEditors)
{
    applyRange(false, fromEditors);
    if (emitCommit)
        emit commitScaleChange();
}
