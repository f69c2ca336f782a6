#pragma once

#include "Widgets/Combos/FontStyleComboBox.h"

#include <QBasicTimer>

class MidiInstrumentComboParent;

// Item role of the General MIDI program of a row (-1 for the sine entry).
inline constexpr int MidiProgramRole = Qt::UserRole + 105; // 361

// The 128 General MIDI instruments under 16 bold coloured group headers, optionally after a
// "Pure Sine Wave" entry. Resting on a row of the open list for 300 ms asks the owner for a
// preview.
// Threads: main thread only.
class MidiInstrumentCombo : public FontStyleComboBox {
    Q_OBJECT
public:
    explicit MidiInstrumentCombo(QWidget* parent = nullptr);
    ~MidiInstrumentCombo() override;

    void populate(int program);
    int currentProgram() const;
    void setParentListener(MidiInstrumentComboParent* parent) { m_parent = parent; }
    void setSineEntryShown(bool shown) { m_withSineEntry = shown; }

    void showPopup() override;
    void hidePopup() override;
    void onItemHighlighted(int row) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void skipHeader(int row);

    bool m_withSineEntry = false;
    bool m_popupOpen = false;
    int m_highlightedRow = -1;
    int m_previewProgram = -1;
    MidiInstrumentComboParent* m_parent = nullptr;
    QBasicTimer m_previewTimer;
};
