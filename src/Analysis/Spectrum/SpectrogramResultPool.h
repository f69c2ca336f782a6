#pragma once

#include "Analysis/Spectrum/SpectrogramData.h"
#include "Analysis/Spectrum/SpectrogramPoolHeader.h"
#include "Analysis/Spectrum/SpectrogramResultSlot.h"

#include <QBasicMutex>

#include <array>
#include <cstdint>
#include <deque>
#include <utility>

// Hands computed spectrogram columns from the update thread to the render thread without copying.
// Five slots circulate: the update thread writes one (writeSlot), publishes it (pendingSlot), and
// the painter takes the newest published one (displaySlot); the others wait in the free queue.
// Every id is in exactly one of those places at any time.
//
// Threads: the main thread calls setInput; the update thread updateInput, writeTarget and publish
// and writes the write slot's columns outside the lock; the render thread acquireForDisplay,
// consumeDisplay and rememberShown and reads the display slot outside the lock. The mutex guards
// the header, the generation, the slot indices, the free queue, the resets of setInput and the
// display slot's consumption; it is held only for those, never while columns are computed or
// uploaded. Owned by the spectrogram
// model.
class SpectrogramResultPool : public SpectrogramData {
public:
    static constexpr int32_t kSlotCount = 5;

    SpectrogramResultPool();

    // Main thread: copies the model's dimensions and axis and resets every slot.
    void setInput(const SpectrogramPoolHeader& input);
    // Update thread: copies a new axis; every slot becomes stale and is reset when next written.
    void updateInput(const LinLogConverter& axis, double axisValue);
    // Update thread: the slot to write, reset first when stale.
    SpectrogramResultSlot& writeTarget();
    // Update thread: hands the write slot over when it holds something; true when it could not be
    // handed over this time (the painter has not taken the previous one yet).
    bool publish();
    // Render thread: switches to the newest published slot once the shown one is consumed.
    SpectrogramResultSlot& acquireForDisplay();
    void consumeDisplay();
    // Whether computed columns wait for the painter: in the write slot, published or taken and not
    // yet drawn. Any thread, while no step writes the write slot.
    bool holdsUndrawnColumns() const;
    void rememberShown(const SpectrogramResultSlot& slot);
    void reset();
    void setBlockCapacity(int32_t capacity);
    void setExtraPairAll(uint64_t a, uint64_t b);

    void changeFrequencyRange(const LinLogConverter& axis) override;
    bool commitWriteBuffer() override { return publish(); }

    int32_t writeSlotId() const { return m_writeSlot; }
    int32_t pendingSlotId() const { return m_pendingSlot; }
    int32_t displaySlotId() const { return m_displaySlot; }
    std::deque<int32_t> freeSlotIds() const;
    SpectrogramResultSlot& slot(int32_t id) { return m_slots[static_cast<std::size_t>(id)]; }
    const std::pair<int32_t, int32_t>& shownWindow() const { return m_shownWindow; }
    const std::pair<int32_t, int32_t>& shownRingPosition() const { return m_shownRingPosition; }
    int32_t generation() const { return m_generation; }

private:
    void resetIndices();

    SpectrogramPoolHeader m_header;
    int32_t m_generation = 0;
    mutable QBasicMutex m_mutex;
    std::array<SpectrogramResultSlot, kSlotCount> m_slots;
    int32_t m_writeSlot = 0;
    int32_t m_pendingSlot = -1;
    int32_t m_displaySlot = 1;
    std::deque<int32_t> m_freeSlots;
    std::pair<int32_t, int32_t> m_shownWindow { 0, 0 };
    std::pair<int32_t, int32_t> m_shownRingPosition { 0, 0 };
};
