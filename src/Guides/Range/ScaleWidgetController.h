#pragma once

// Keeps two note combo boxes (lowest and highest note) and two frequency editors in step with a
// frequency axis. Choosing notes snaps the range to note frequencies; typing or sliding a
// frequency sets it freely. After each change made through the widgets it emits
// commitScaleChange. Updates made by the program never trigger the handlers.
//
// Threads: main thread only. Ownership: a child of its parent (a toolbar or an options page); the
// widgets and the axis are not owned and outlive it.

#include <QObject>

class FrequencyEdit;
class LinLogConverter;
class QComboBox;

class ScaleWidgetController : public QObject {
    Q_OBJECT

public:
    // Either combo may be null; both editors must be given.
    ScaleWidgetController(QObject* parent, QComboBox* lowNoteCombo, QComboBox* highNoteCombo,
        FrequencyEdit* fromEditor, FrequencyEdit* toEditor);

    void setConverter(LinLogConverter* converter);
    // The axis whose required bounds a refresh without the editors takes; the edited converter
    // when none is set.
    void setEngineAxis(const LinLogConverter* axis) { m_engineAxis = axis; }
    void initWidgets();
    // The notes of the scale from C10 down, C in bold, octaves banded; signals blocked.
    void fillNoteCombo(QComboBox* combo, int currentIndex);
    virtual void applyRange(bool snapToNotes, bool fromEditors);
    void refresh(bool emitCommit, bool fromEditors);

signals:
    void commitScaleChange();

private:
    void noteChanged();
    void frequencyChanged();
    static double noteFrequency(int noteIndex);

    QComboBox* m_lowCombo;
    QComboBox* m_highCombo;
    FrequencyEdit* m_fromEditor;
    FrequencyEdit* m_toEditor;
    LinLogConverter* m_converter = nullptr;
    const LinLogConverter* m_engineAxis = nullptr;
};
