/*
 * Connects three radio buttons and their labels to the ranges of an export target. A click travels
 * from the button group to rangeChanged, while update() goes the other way and writes the target's
 * ranges into the labels. The numbers 0, 1 and 2 are shared by the group ids, the choice argument
 * and the radio array, so they must change together. Two static helpers fill and select combo
 * boxes by the integer stored with each item.
 */
#include "Dialogs/Export/Base/ExportRangeController.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Dialogs/Export/Base/ExportTarget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>

#include <cstdlib>

ExportRangeController::ExportRangeController(QObject* parent, const Widgets& widgets)
    : QObject(parent)
    , m_widgets(widgets)
{
    if (m_widgets.groupBox)
        m_widgets.groupBox->setTitle(tr("Exported Time Range"));
    if (m_widgets.selectedRadio)
        m_widgets.selectedRadio->setText(tr("Selected range:"));
    if (m_widgets.visibleRadio)
        m_widgets.visibleRadio->setText(tr("Visible range:"));
    if (m_widgets.entireRadio)
        m_widgets.entireRadio->setText(tr("Entire recording:"));
}

// The ids given here are what currentRange() returns. The signal used is idClicked, which a
// programmatic setChecked does not raise, so update() can move the selection without reporting a
// change. Call this once per controller, since a second call would connect the handler twice.
void ExportRangeController::connectButtons()
{
    QButtonGroup* group = m_widgets.buttonGroup;
    if (!group)
        return;
    group->addButton(m_widgets.selectedRadio, 0);
    group->addButton(m_widgets.visibleRadio, 1);
    group->addButton(m_widgets.entireRadio, 2);
    connect(group, &QButtonGroup::idClicked, this, [this] { emit rangeChanged(m_widgets.buttonGroup->checkedId()); });
}

int ExportRangeController::currentRange() const
{
    return m_widgets.buttonGroup ? m_widgets.buttonGroup->checkedId() : -1;
}

QString ExportRangeController::formatFrameRangeText(
    const FrameRange& range, double secondsPerFrame, const FrameNumberFormatter& formatter)
{
    // The formatter pads its seconds for columns of times; a label shows them as they read.
    const auto time
        = [&](int32_t frame) { return formatter.formatText(3, false, frame * secondsPerFrame).trimmed(); };
    const QString start = time(range.start);
    if (range.end == range.start)
        return start;
    return start + QStringLiteral(" - ") + time(range.end);
}

// A null document leaves labels and radios as they were. The choice is a local copy, so a caller
// learns of a changed choice through currentRange().
void ExportRangeController::update(const ExportTarget* document, int choice)
{
    if (!document)
        return;
    const double perFrame = document->secondsPerFrame();
    const FrameNumberFormatter& formatter = document->frameNumberFormatter();
    const FrameRange selection = document->timeSelection();
    if (m_widgets.selectedLabel) {
        QFont font = m_widgets.selectedLabel->font();
        // A reversed range counts as empty too, not just one with equal ends.
        const bool empty = !(selection.start < selection.end);
        if (empty) {
            m_widgets.selectedLabel->setText(tr("empty"));
            if (choice == 0)
                choice = 1;
        } else {
            m_widgets.selectedLabel->setText(formatFrameRangeText(selection, perFrame, formatter));
        }
        font.setItalic(empty);
        m_widgets.selectedLabel->setFont(font);
        if (m_widgets.selectedRadio)
            m_widgets.selectedRadio->setEnabled(!empty);
    } else if (!(selection.start < selection.end) && choice == 0) {
        // The form may have no label for the selection; the fallback to the visible range has to
        // hold there as well.
        choice = 1;
    }
    // Columns become frames by multiplication: columns 10 to 20 at 4 frames each show the times of
    // frames 40 and 80.
    const int perColumn = document->framesPerColumn();
    if (m_widgets.visibleLabel)
        m_widgets.visibleLabel->setText(formatFrameRangeText(
            { document->firstVisibleColumn() * perColumn, document->endVisibleColumn() * perColumn }, perFrame,
            formatter));
    if (m_widgets.entireLabel)
        m_widgets.entireLabel->setText(formatFrameRangeText({ 0, document->audioLength() }, perFrame, formatter));
    QAbstractButton* radios[] = { m_widgets.selectedRadio, m_widgets.visibleRadio, m_widgets.entireRadio };
    if (choice >= 0 && choice <= 2 && radios[choice])
        radios[choice]->setChecked(true);
}

// The item texts use the translation context of ExportVideoDialog, so they are found there and not
// under this class.
void ExportRangeController::fillQualityCombo(QComboBox* combo, const std::array<int, 4>& values)
{
    combo->clear();
    const char* texts[] = { QT_TRANSLATE_NOOP("ExportVideoDialog", "Low"),
        QT_TRANSLATE_NOOP("ExportVideoDialog", "Medium"), QT_TRANSLATE_NOOP("ExportVideoDialog", "High"),
        QT_TRANSLATE_NOOP("ExportVideoDialog", "Very High") };
    for (size_t i = 0; i < values.size(); ++i)
        combo->addItem(QCoreApplication::translate("ExportVideoDialog", texts[i]), values[i]);
}

void ExportRangeController::selectNearestData(QComboBox* combo, int value)
{
    if (!combo || combo->count() == 0)
        return;
    int best = 0;
    // A negative distance marks that no item has been measured yet, so the first item is taken at
    // any distance.
    long long bestDistance = -1;
    for (int i = 0; i < combo->count(); ++i) {
        // Widened to 64 bits before subtracting, so far-apart values cannot overflow. For value 15
        // and items 10 and 20 both distances are 5, and the strict comparison below keeps 10.
        const long long distance = std::llabs(static_cast<long long>(combo->itemData(i).toInt()) - value);
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    combo->setCurrentIndex(best);
}
