#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Views/Time/Scales/FrequencyScaleSession.h"

class WindowViewSession;

// The scale windows' side of one document window (amplitude, intensity and frequency scales):
// hover mirroring and the frequency axes are the window session's, context menus go to the main
// window, and the rulers are the document's (its slider data). A ruler drag in a scale becomes
// one RulerEditCommand in the document's undo history; a dragged bound ruler moves the tone
// generator's filter that it follows, as in the spectrogram.
// Threads: main thread. Owned by its window session; it holds the rulers as they were when the
// drag in progress began.
class WindowScaleSession : public FrequencyScaleSession {
public:
    explicit WindowScaleSession(WindowViewSession& window);

    // ScaleSession
    void addUICursorListener(UICursorListener* listener) override;
    void removeUICursorListener(UICursorListener* listener) override;
    bool hasViewListener() const override;
    void broadcastUICursor(UICursorListener* sender, int flags, int row, double value, double level) override;
    int laneCount() const override;
    RulerData* amplitudeRulers() override;
    void rulerDragStarted(bool amplitude) override;
    void amplitudeRulerDragEnded() override;
    void setContextRuler(RulerData::Ruler* ruler) override { m_contextRuler = ruler; }
    bool popupContextMenu(int menuId, QPoint position, QObject* source, bool onRuler) override;
    HoverCursorInfo* hoverReadout() override;
    // A scale under the pointer shows its readout; none (the pointer left) clears the fields.
    void statusbarChanged(QObject* source) override;
    void refreshWindows() override;
    void setPointerShape(int shape) override;

    // FrequencyScaleSession. The converter handed out is a copy of the window's axis, read again
    // on each call; changes reach the window through commitFrequencyRange.
    LinLogConverter* linLogConverter(int axisIndex) override;
    RulerData* frequencyRulers() override;
    void commitFrequencyRange(const LinLogConverter& converter) override;
    void zoomFrequency(const LinLogConverter& converter, double pixel, double pointer, double delta) override;
    void setHoverFrequency(double frequency) override;
    void frequencyRulerMoved(RulerData::Ruler& ruler) override;
    void frequencyRulerDragEnded() override;

private:
    RulerData* rulers(bool amplitude);
    // The copies handed out take the window's axes again.
    void refreshAxes();
    // Records the drag begun by rulerDragStarted(amplitude) as one undoable command.
    void endRulerDrag(bool amplitude);

    WindowViewSession& m_window;
    RulerData m_before;
    // Which list the drag in progress moves: -1 none, 0 frequency, 1 amplitude.
    int m_dragging = -1;
    bool m_toneFilterMoved = false;
    LinLogConverter m_axes[2] { LinLogConverter(1.0), LinLogConverter(1.0) };
    RulerData::Ruler* m_contextRuler = nullptr;
};
