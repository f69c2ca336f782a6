#pragma once

// Turns what the gesture machine recognised into the gesture help badge over
// the view being acted on, in the words and arrows that view supplies. The
// graph window finds the view (under the cursor, or the scroll target) and
// hands it over.
//
// Threads: main thread only.
// Ownership: the badge and the options belong to the window and the engine
// and outlive the presenter; views are only used during a call.

class GestureHelpBadge;
class GestureView;
class QRect;
class QRectF;

namespace Options {
struct OptionAttributes;
}

class GestureHelpPresenter {
public:
    // badge may be null (no help model): then nothing is ever shown.
    GestureHelpPresenter(GestureHelpBadge* badge, const Options::OptionAttributes& options);

    void setDevicePixelRatio(double ratio) { m_devicePixelRatio = ratio; }

    // 1 when the horizontal pinch component zooms the view's other axis, 2
    // when the vertical one does, 0 otherwise or without a view.
    static int pinchFlipAxis(GestureView* view);

    void showPinchHelp(GestureView* view, bool zoomHorizontal, bool zoomVertical, bool horizontalDominant,
        bool diagonalDown, bool flipped);
    void showSimplePinchHelp(GestureView* view, bool flipped);
    void showSwipeHelp(GestureView* target, int panMode, bool axisHorizontal);
    void hide();

private:
    bool enabled() const;
    QRectF logicalRect(const QRect& devicePixels) const;

    GestureHelpBadge* m_badge;
    const Options::OptionAttributes* m_options;
    double m_devicePixelRatio = 1.0;
};
