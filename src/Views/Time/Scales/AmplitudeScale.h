#pragma once

// The vertical amplitude axis beside each wave lane: linear (a fraction of
// full scale) or in decibels, and the control of that program-wide range.
// Drags, auto-scroll, the wheel and two-finger pans change the amplitude
// options, which every amplitude listener then follows. Draws the separators
// between lanes.
//
// Threads: as ScaleWindow. Ownership: the converter is owned; the option set
// is the program's.

#include "Analysis/Display/LinLogConverter.h"
#include "Settings/Options/AmplitudeChangeListener.h"
#include "Views/Time/Scales/ScaleWindow.h"

class AmplitudeScale : public ScaleWindow, public Options::AmplitudeChangeListener {
public:
    AmplitudeScale(ScaleSession* session, MultiRhiWindow* pane, int windowId);
    ~AmplitudeScale() override;

    void readAmplitudeSettings();
    // Clamps and stores a new maximum (linear) or floor (dB); notifies on a change.
    void applyAmplitudeValue(double value);
    void amplitudeChanged() override;

    // GestureView.
    int gesturePanMode() override { return horizontal ? 2 : 3; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // RhiChildWindow.
    void contextMenuEvent(QContextMenuEvent* event) override;

    // ScaleWindow.
    void createStates(GuiControllerQt& controller) override;
    void customUIChanged() override;
    bool acceptsDrag(int modifiers, QPoint position) override;
    bool allowsAutoScroll(int modifiers, QPoint position) override;
    void fillHoverCursorInfo(HoverCursorInfo& record) override;
    void setHoverValueAt(QPoint position) override;
    void dragTo(int modifiers, int position, double anchor) override;
    void autoScroll(int distance) override;
    void wheelZoom(int modifiers, int delta, int position) override;
    double dragAnchorValue() override;
    // The menu the amplitude scale pops up itself.
    int contextMenuId() override { return 15; }
    void clearUICursor() override;
    void broadcastUICursor() override;
    void onUICursor(int flags, int row, double value, double level) override;
    bool paintBackground(QPainter& painter) override;

    // The amplitude at a point of the scale.
    double valueAt(QPoint position) const;
    // The document's amplitude ruler within reach of position, placed on this scale by its value
    // first (another lane's scale or a menu command may have added or moved it); null for none.
    RulerData::Ruler* rulerAt(QPoint position);
    // Lane of a window id: 0 to 3, or -1 for an id without a lane.
    static int laneOfWindowId(int windowId);

    double hoverAmplitude() const { return hoverValue; }
    float contextAmplitude() const { return contextValue; }
    bool isHalfAxis() const { return halfAxis; }

private:
    int dragLength() const;

    LinLogConverter converter;
    float contextValue = 0.0f;
    double hoverValue = 0.0;
    bool symmetric = false;
    bool useDB = false;
};
