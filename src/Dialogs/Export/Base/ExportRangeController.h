#pragma once

#include "Core/Frames/FrameRange.h"

#include <QObject>
#include <QString>

#include <array>

class ExportTarget;
class FrameNumberFormatter;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;

// Drives the "Exported Time Range" group: three radios (0 selected, 1 visible, 2 entire
// recording) with labels that show those ranges of the followed document. Main thread only; the
// widgets belong to the dialog's form.
class ExportRangeController : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QGroupBox* groupBox = nullptr;
        QAbstractButton* selectedRadio = nullptr;
        QAbstractButton* visibleRadio = nullptr;
        QAbstractButton* entireRadio = nullptr;
        QButtonGroup* buttonGroup = nullptr;
        QLabel* selectedLabel = nullptr;
        QLabel* visibleLabel = nullptr;
        QLabel* entireLabel = nullptr;
    };

    ExportRangeController(QObject* parent, const Widgets& widgets);

    void connectButtons();
    // The checked id, -1 when none.
    int currentRange() const;
    // Rewrites the labels for the document and checks the radio of the choice (an empty
    // selection turns 0 into 1) without emitting rangeChanged.
    void update(const ExportTarget* document, int choice);

    // "start - end" in the formatter's style with milliseconds; one time when both ends are equal.
    static QString formatFrameRangeText(
        const FrameRange& range, double secondsPerFrame, const FrameNumberFormatter& formatter);
    // "Low", "Medium", "High", "Very High" carrying the values as data.
    static void fillQualityCombo(QComboBox* combo, const std::array<int, 4>& values);
    // The item with the nearest integer data; the earlier one on ties.
    static void selectNearestData(QComboBox* combo, int value);

signals:
    void rangeChanged(int range);

private:
    Widgets m_widgets;
};
