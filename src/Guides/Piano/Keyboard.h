#pragma once

// The piano keyboard beside a frequency view, aligned with its frequency axis so that each key
// lies at the frequencies of its note (C0 to C10, 121 keys); the keys follow every change of the
// axis (a zoom, a scroll, the scale mode, its length). Keys of sounding notes are pressed,
// keys of selected notes marked; pressing a key sounds its note until release, dragging glides
// from key to key, and Control-click toggles the note's selection. The keys are drawn once into a
// base image; a change of the key states redraws only the changed keys and their black
// neighbours.
//
// Threads: paintBitmap runs on the render thread while the main thread is blocked; onTonesChanged
// may come on any thread and only marks the bitmap dirty and asks for a frame; mouse handling
// runs on the main thread. Ownership: the pane owns the keyboard; the keyboard owns its keys.

#include "Core/Listeners/CustomUIListener.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"

#include <QImage>
#include <QPoint>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class FrequencyConverter;
class GuideViewSession;
class LinLogConverter;

class Keyboard : public RhiBitmapChildWindow, public MidiInputSource, public CustomUIListener {
    Q_OBJECT

public:
    class PianoKey;
    class LeftWhiteKey;
    class MiddleWhiteKey;
    class RightWhiteKey;
    class FullWhiteKey;
    class BlackKey;

    static constexpr int kContextMenuKind = 4;
    static constexpr int kPointingHandCursor = 10;
    static constexpr uint8_t kLowestNote = 0;
    static constexpr uint8_t kHighestNote = 120;

    Keyboard(GuideViewSession* session, int axisIndex, MultiRhiWindow* pane, int id);
    ~Keyboard() override;

    // RhiChildWindow.
    bool paintBitmap() override;
    void update() override;
    void setGeometry(const QRect& rect) override;
    RhiChildWindowInput* createInput() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    void customUIChanged() override;
    void onTonesChanged() override;

    // Mouse handling of the input object (positions in view pixels).
    void mousePress(Qt::MouseButton button, int modifiers, QPoint p);
    void mouseMove(QPoint p);
    void mouseRelease(Qt::MouseButton button);

    // The index of the key under a point (black keys first), -1 for none; builds the keys when needed.
    int keyAt(QPointF p);
    const PianoKey* key(int index) const;
    int keyCount() const { return int(m_keys.size()); }
    int heldKey() const { return m_heldKey; }
    bool isPressing() const { return m_pressing; }
    bool isBitmapDirty() const { return m_dirty.load(); }
    // The keys redrawn by the last paint that changed the bitmap.
    const std::vector<int>& lastRedrawn() const { return m_lastRedrawn; }

private:
    // What places the keys along the axis: they are built again when any of it changes.
    struct AxisPlacement {
        int scaleMode = -1;
        double axisStart = 0.0;
        double axisEnd = 0.0;
        double referenceFrequency = 0.0;
        double firstPixel = 0.0;
        double pixelLength = 0.0;
        bool inverted = false;
        bool operator==(const AxisPlacement&) const = default;
    };
    static AxisPlacement placementOf(const LinLogConverter& axis);

    // Builds the keys unless they are valid for the axis as it stands.
    void ensureKeys();
    void buildKeys();
    void buildBaseImage(const QImage& target);
    void drawKeys(QPainter& painter, const std::vector<int>& keys);
    void drawEdge(QPainter& painter) const;
    void stopHeld(bool notify);

    GuideViewSession* m_session;
    const FrequencyConverter& m_converter;
    const LinLogConverter& m_axis;
    bool m_vertical = false;
    int m_keyLength = 0;
    bool m_keysValid = false;
    AxisPlacement m_keysPlacement;
    std::vector<std::unique_ptr<PianoKey>> m_keys;
    int m_heldKey = -1;
    bool m_pressing = false;
    QImage m_baseImage;
    bool m_baseValid = false;
    std::vector<uint8_t> m_states;
    std::vector<uint8_t> m_paintedStates;
    std::vector<uint8_t> m_redraw;
    std::vector<int> m_lastRedrawn;
    std::atomic<bool> m_dirty { true };
};
