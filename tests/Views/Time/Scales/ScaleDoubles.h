/*
 * Stands in for the document window that scale windows talk to. Calls from a scale are appended to
 * public vectors, counted or stored in a field, and the answers a scale asks for come from public
 * fields that a test sets beforehand. Listeners are kept as plain pointers and not owned, so a
 * test can take one out and send it cursor changes as another view would.
 */
#pragma once

// A document window double for scale windows, and pixel helpers for painted scales.

#include "Session/Views/UICursorListener.h"
#include "Settings/Guides/RulerData.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Time/Scales/ScaleSession.h"

#include <QImage>
#include <QRect>

#include <algorithm>
#include <vector>

namespace ScaleTest {

struct Broadcast {
    UICursorListener* sender;
    int flags;
    int row;
    double value;
    double level;
};

struct Popup {
    int menuId;
    QPoint position;
    bool onRuler;
};

// The base is a parameter so that an interface extending ScaleSession can reuse these overrides
// and add its own calls on top.
template <class Base> class FakeScaleSessionT : public Base {
public:
    std::vector<UICursorListener*> listeners;
    std::vector<Broadcast> broadcasts;
    std::vector<Popup> popups;
    RulerData rulers;
    RulerData::Ruler* contextRuler = nullptr;
    HoverCursorInfo readout;
    bool viewListener = true;
    int lanes = 1;

    void addUICursorListener(UICursorListener* listener) override { listeners.push_back(listener); }
    void removeUICursorListener(UICursorListener* listener) override
    {
        // Erases each match, so a listener added twice is gone after one call; an unknown pointer
        // changes nothing.
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    bool hasViewListener() const override { return viewListener; }
    void broadcastUICursor(UICursorListener* sender, int flags, int row, double value, double level) override
    {
        broadcasts.push_back({ sender, flags, row, value, level });
    }
    int laneCount() const override { return lanes; }
    RulerData* amplitudeRulers() override { return &rulers; }
    void rulerDragStarted(bool amplitude) override { dragStarts.push_back(amplitude); }
    void amplitudeRulerDragEnded() override { ++amplitudeDragEnds; }
    void setContextRuler(RulerData::Ruler* ruler) override { contextRuler = ruler; }
    // Records the request and reports success without opening a menu, so a test never blocks on
    // one.
    bool popupContextMenu(int menuId, QPoint position, QObject*, bool onRuler) override
    {
        popups.push_back({ menuId, position, onRuler });
        return true;
    }
    HoverCursorInfo* hoverReadout() override { return &readout; }
    void statusbarChanged(QObject* source) override { statusbarSources.push_back(source); }
    void refreshWindows() override { ++refreshes; }

    std::vector<QObject*> statusbarSources;
    int refreshes = 0;
    std::vector<bool> dragStarts;
    int amplitudeDragEnds = 0;
};

using FakeScaleSession = FakeScaleSessionT<ScaleSession>;

// Pixels in rect that differ from the background colour.
inline int inkCount(const QImage& image, const QRect& rect, QRgb background)
{
    // Clipping to the image keeps pixel() within bounds; a rectangle wholly outside leaves nothing
    // to loop over and counts 0.
    const QRect r = rect.intersected(image.rect());
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        // The mask drops the alpha byte, so pixels that differ only in opacity count as
        // background.
        for (int x = r.left(); x <= r.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFFu) != (background & 0xFFFFFFu) ? 1 : 0;
    }
    return count;
}

} // namespace ScaleTest
