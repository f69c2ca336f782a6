#pragma once

// The frequency axis (Hz, linear or logarithmic) beside a spectrogram or
// spectrum view, bound to one of the window's frequency converters. Drags,
// swipes, auto-scroll and the wheel move or zoom that axis for all its views;
// hovering reads out the frequency and its note; a vertical scale labels the
// window's frequency rulers.
//
// A scale linked to a frequency view gives the view the positions of its
// labelled ticks, where the view draws its background lines of the
// scale-tick type.
//
// Threads: as ScaleWindow; the linked view is handed the positions while the
// scale paints, in the render thread's synchronisation with the main thread
// blocked. Ownership: the converter is the window's; the drag copy is owned;
// the linked view is not, and is forgotten when it goes.

#include "Analysis/Display/LinLogConverter.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Views/Time/Scales/ScaleWindow.h"

#include <QPointer>

class FrequencyScaleSession;
class FrequencyViewBase;

class FreqViewFrequencyScale : public ScaleWindow, public AppEngineListener {
public:
    FreqViewFrequencyScale(FrequencyScaleSession* session, int axisIndex, MultiRhiWindow* pane, int windowId);
    ~FreqViewFrequencyScale() override;

    void invalidate() { update(); }
    // Binds the scale to another of the window's frequency axes (the window's views changed).
    void setAxisIndex(int index);
    void onToneGeneratorChanged(int value) override;

    // GestureView.
    int gesturePanMode() override { return horizontal ? 2 : 3; }
    void gesturePanBy(int dx, int dy) override;
    void gesturePinchActions(int& horizontalAction, int& verticalAction) override;
    void gesturePanActions(int& first, int& second, bool axisHorizontal) override;

    // RhiChildWindow.
    int rulerAxisIndex() override { return axisIndex; }
    void contextMenuEvent(QContextMenuEvent* event) override;

    // ScaleWindow.
    void createStates(GuiControllerQt& controller) override;
    void customUIChanged() override;
    void clearHoverPosition() override;
    bool acceptsDrag(int modifiers, QPoint position) override;
    void fillHoverCursorInfo(HoverCursorInfo& record) override;
    void setHoverValueAt(QPoint position) override;
    void updateRange(int length) override;
    void beginDrag() override;
    void dragTo(int modifiers, int position, double anchor) override;
    void autoScroll(int distance) override;
    void wheelZoom(int modifiers, int delta, int position) override;
    double dragAnchorValue() override;
    // The main window's context menu of the frequency scale.
    int contextMenuId() override { return 12; }
    void clearUICursor() override;
    void broadcastUICursor() override;
    void onUICursor(int flags, int row, double value, double level) override;
    void paint(QPainter& painter) override;

    // The frequency at a position of the scale (a vertical axis counts from the bottom).
    double frequencyAt(QPoint position) const;
    // The axis pixel of a frequency as a row or column of the scale.
    double positionOf(double frequency) const;
    RulerData* rulers() const;
    // The window's frequency ruler within reach of position, placed on this scale by its
    // frequency first (the axis may have moved since the views last placed it); null for none.
    RulerData::Ruler* rulerAt(QPoint position);
    FrequencyScaleSession* frequencySession() const { return frequencyScaleSession; }
    float hoverHertz() const { return hoverFrequency; }
    // Where the ruler labels were drawn in the last paint (top-left corners).
    const std::vector<QPoint>& rulerLabelPositions() const { return labelPositions; }

    // The frequency view that takes the positions of this scale's labelled ticks (null for
    // none). The scale repaints; each paint that moves the ticks hands the view their positions
    // and asks for the frame that draws them. A view unlinked, or whose scale goes, loses the
    // positions it was given.
    void setLinkedView(FrequencyViewBase* view);
    FrequencyViewBase* linkedView() const;

private:
    void placeHoverLine();
    // Commits a scrolled copy of base; true when the scroll changed it.
    bool scrollAndCommit(const LinLogConverter& base, double pixels, bool keepAsDragBase);

    FrequencyScaleSession* frequencyScaleSession;
    LinLogConverter* converter;
    LinLogConverter dragConverter { 1.0 };
    int32_t axisIndex;
    float hoverFrequency = 0.0f;
    double uiCursorFrequency = -1.0;
    int32_t rulerLabelX = 0;
    std::vector<QPoint> labelPositions;
    QPointer<FrequencyViewBase> linkedFrequencyView;
    // Written by the tick painter's drawings while a view is linked.
    std::vector<int32_t> tickPositions;
    // What the linked view was given last.
    std::vector<double> handedPositions;
};
