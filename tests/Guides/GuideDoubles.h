/*
 * Stands in for the window and the tone holder, so that a guide view can be driven without either
 * and its requests read back afterwards. A test presets public fields such as the axis, the active
 * flag or the pitch note, lets the view run, and then looks at the vectors and counters that the
 * overrides have filled. FakeGuideSession owns the FakeToneHost and hands it out through
 * toneHost(), so tones set by a view and tones placed by the test meet in the same lists. The free
 * functions compare painted pixels by colour alone, without alpha.
 */
#pragma once

// Doubles of the document window and of the tone holder for the staff view and the keyboard,
// and pixel helpers.

#include "Analysis/Display/LinLogConverter.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Guides/Staff/GuideViewSession.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace GuideTest {

struct ToneCall {
    std::string what; // "set", "remove", "select", "deselect"
    int channel;
    ToneSelection tone;
    // For "set" and "remove" this is the caller's flag; "select" and "deselect" store false,
    // because setToneSelected drops its last argument.
    bool notify;
};

class FakeToneHost : public ToneSelectionHost {
public:
    std::vector<MidiInputSource*> sources;
    // Indexed directly by the channel argument without a range check, so channels must stay within
    // 0 to 3.
    std::vector<ToneSelection> channels[4];
    std::vector<ToneSelection> selected;
    std::vector<ToneCall> calls;
    int focus = 0;

    void addToneSource(MidiInputSource* source) override { sources.push_back(source); }
    void removeToneSource(MidiInputSource* source) override
    {
        sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
    }
    std::vector<ToneSelection> selection(int channel) const override { return channels[channel]; }
    std::vector<ToneSelection> selectedTones() const override { return selected; }
    void setTone(MidiInputSource*, int channel, const ToneSelection& tone, bool notify) override
    {
        calls.push_back({ "set", channel, tone, notify });
        auto& list = channels[channel];
        // The id is the key within a channel: setting id 57 twice leaves one entry with the later
        // values, while calls grows by two.
        auto it = std::find_if(list.begin(), list.end(),
            [&](const ToneSelection& t) { return t.id == tone.id; });
        if (it != list.end())
            *it = tone;
        else
            list.push_back(tone);
    }
    void removeTone(MidiInputSource*, int channel, const ToneSelection& tone, bool notify) override
    {
        calls.push_back({ "remove", channel, tone, notify });
        auto& list = channels[channel];
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&](const ToneSelection& t) { return t.id == tone.id; }),
            list.end());
    }
    void setToneSelected(MidiInputSource*, int channel, const ToneSelection& tone, bool on, bool) override
    {
        calls.push_back({ on ? "select" : "deselect", channel, tone, false });
        // One list serves all channels. Selecting appends without looking for the id, and
        // deselecting erases every entry with that id, whatever channel it was selected on.
        if (on)
            selected.push_back(tone);
        else
            selected.erase(std::remove_if(selected.begin(), selected.end(),
                               [&](const ToneSelection& t) { return t.id == tone.id; }),
                selected.end());
    }
    int focusNote() const override { return focus; }
};

class FakeGuideSession : public GuideViewSession {
public:
    LinLogConverter axis { 16.0 };
    FakeToneHost tones;
    bool active = true;
    int pitchNote = 0;
    std::vector<int> cursors;
    std::vector<QObject*> statusSources;
    // The window's readout record, filled as the status bar fills it.
    HoverCursorInfo readout;
    std::vector<int> menus;
    // Atomic because a frame may be requested from another thread while the test reads the count;
    // the plain counters beside it have no such protection.
    std::atomic<int> frames { 0 };
    int repaints = 0;
    int customUIs = 0;
    std::vector<int> updates;
    int toolbarHides = 0;
    StaffToolbarModel* toolbar = nullptr;
    QWidget* mainWindow = nullptr;

    // A logarithmic axis of the given length from low to high Hz.
    void setAxis(bool vertical, double low, double high, int pixels)
    {
        axis.setScaleMode(LinLogConverter::kLogarithmic, false);
        axis.setPixelSize(pixels);
        axis.setRange(false, low, high);
        axis.setInverted(vertical);
    }

    const LinLogConverter& frequencyAxis(int) const override { return axis; }
    // The interface wants a mutable host from a const method, hence the cast. The session keeps
    // ownership, so the pointer lives no longer than the session.
    ToneSelectionHost* toneHost() const override { return const_cast<FakeToneHost*>(&tones); }
    bool showsActiveDocument() const override { return active; }
    int currentPitchNote() const override { return pitchNote; }
    bool showSourceStatus(QObject* source) override
    {
        statusSources.push_back(source);
        // A source that is null, of another type or without a record gives false, but it has
        // already been logged in statusSources.
        auto* readable = dynamic_cast<StatusbarSource*>(source);
        if (!readable || !readable->hoverCursorInfo())
            return false;
        readable->hoverCursorInfo()->clear(false);
        readable->fillHoverCursorInfo(*readable->hoverCursorInfo());
        return true;
    }
    HoverCursorInfo* hoverCursorInfo() override { return &readout; }
    void showContextMenu(int kind, QPoint, QObject*) override { menus.push_back(kind); }
    void setUICursor(int id) override { cursors.push_back(id); }
    StaffToolbarModel* staffToolbarModel() override { return toolbar; }
    void hideStaffToolbar() override { ++toolbarHides; }
    void requestFrameFromThread() override { ++frames; }
    void repaintStaffViews() override { ++repaints; }
    void notifyCustomUIChanged() override { ++customUIs; }
    void requestUpdate(int level) override { updates.push_back(level); }
    QWidget* mainWindowWidget() override { return mainWindow; }
    // The fixed offset tells a mapped point from an unmapped one: (5, 7) becomes (105, 107).
    QPointF mapToGlobal(QPointF p) override { return p + QPointF(100, 100); }
};

inline QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Pixels in rect whose colour differs from colour.
inline int countOther(const QImage& image, const QRect& rect, QRgb colour)
{
    // Clipping keeps the reads inside the image. A rect wholly outside gives an empty
    // intersection, whose bottom lies above its top, so the loops do not run and the result is 0.
    const QRect r = rect.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += rgbAt(image, x, y) != (colour & 0xFFFFFFu) ? 1 : 0;
    return n;
}

} // namespace GuideTest
