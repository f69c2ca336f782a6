/*
 * Passes columns between threads by exchanging slot ids under the mutex, while the column data
 * stays where it is. The writer calls writeTarget, fills the slot and calls publish; the painter
 * calls acquireForDisplay, draws and calls consumeDisplay. A new input or axis raises the
 * generation, which marks slots as stale until they are reset from the header.
 */
#include "Analysis/Spectrum/SpectrogramResultPool.h"

#include <QMutexLocker>

SpectrogramResultPool::SpectrogramResultPool()
    : m_slots { SpectrogramResultSlot(0), SpectrogramResultSlot(1), SpectrogramResultSlot(2),
        SpectrogramResultSlot(3), SpectrogramResultSlot(4) }
{
    resetIndices();
}

void SpectrogramResultPool::resetIndices()
{
    // Takes no lock itself: reset already holds the mutex, which is not recursive, and the
    // constructor has no other users yet.
    m_writeSlot = 0;
    m_pendingSlot = -1;
    m_displaySlot = 1;
    m_freeSlots = { 2, 3, 4 };
}

void SpectrogramResultPool::setInput(const SpectrogramPoolHeader& input)
{
    QMutexLocker lock(&m_mutex);
    m_header = input;
    ++m_generation;
    for (SpectrogramResultSlot& slot : m_slots) {
        // The wanted generation is set first because resetFrom copies it as the built one; in the
        // other order the slots would stay stale.
        slot.setWantedGeneration(m_generation);
        slot.resetFrom(m_header);
    }
}

void SpectrogramResultPool::updateInput(const LinLogConverter& axis, double axisValue)
{
    QMutexLocker lock(&m_mutex);
    m_header.axis = axis;
    m_header.axisValue = axisValue;
    ++m_generation;
    // Only the number changes here, so a slot being drawn keeps its columns and the mapping they
    // were computed with.
    for (SpectrogramResultSlot& slot : m_slots)
        slot.setWantedGeneration(m_generation);
}

void SpectrogramResultPool::changeFrequencyRange(const LinLogConverter& axis)
{
    double axisValue = 0.0;
    {
        // The lock is released before updateInput, which takes the same non-recursive mutex and
        // would otherwise deadlock.
        QMutexLocker lock(&m_mutex);
        axisValue = m_header.axisValue;
    }
    updateInput(axis, axisValue);
}

SpectrogramResultSlot& SpectrogramResultPool::writeTarget()
{
    // The lock keeps the reset from reading a header that setInput is replacing.
    QMutexLocker lock(&m_mutex);
    SpectrogramResultSlot& slot = m_slots[static_cast<std::size_t>(m_writeSlot)];
    if (slot.isStale())
        slot.resetFrom(m_header);
    return slot;
}

bool SpectrogramResultPool::publish()
{
    QMutexLocker lock(&m_mutex);
    SpectrogramResultSlot& w = m_slots[static_cast<std::size_t>(m_writeSlot)];
    if (m_pendingSlot != -1) {
        SpectrogramResultSlot& p = m_slots[static_cast<std::size_t>(m_pendingSlot)];
        // A pending slot that holds nothing useful goes back to the writer.
        const bool swap
            = w.holdsBlocks() ? !p.holdsBlocks() && !p.updated : !p.holdsBlocks() && w.updated && !p.updated;
        if (swap) {
            std::swap(m_writeSlot, m_pendingSlot);
            return false;
        }
        return w.holdsBlocks() ? true : w.updated;
    }
    if (!w.holdsBlocks() && !w.updated)
        return false;
    m_pendingSlot = m_writeSlot;
    // With nothing pending, three ids are in the queue, so front() has one to give. The first
    // publish makes slot 0 pending, slot 2 the write slot and leaves { 3, 4 }.
    m_writeSlot = m_freeSlots.front();
    m_freeSlots.pop_front();
    return false;
}

SpectrogramResultSlot& SpectrogramResultPool::acquireForDisplay()
{
    QMutexLocker lock(&m_mutex);
    SpectrogramResultSlot& d = m_slots[static_cast<std::size_t>(m_displaySlot)];
    // The shown slot is given up only once consumed and when a replacement waits. It joins the
    // back of the queue, so it is reused last.
    if (!d.holdsBlocks() && !d.updated && m_pendingSlot != -1) {
        m_freeSlots.push_back(m_displaySlot);
        m_displaySlot = m_pendingSlot;
        m_pendingSlot = -1;
    }
    return m_slots[static_cast<std::size_t>(m_displaySlot)];
}

void SpectrogramResultPool::consumeDisplay()
{
    QMutexLocker lock(&m_mutex);
    // Without this the display slot would still seem undrawn, and acquireForDisplay would keep
    // returning it.
    m_slots[static_cast<std::size_t>(m_displaySlot)].clearCounts();
}

bool SpectrogramResultPool::holdsUndrawnColumns() const
{
    QMutexLocker lock(&m_mutex);
    const auto waits = [](const SpectrogramResultSlot& slot) { return slot.holdsBlocks() || slot.updated; };
    return m_pendingSlot != -1 || waits(m_slots[static_cast<std::size_t>(m_writeSlot)])
        || waits(m_slots[static_cast<std::size_t>(m_displaySlot)]);
}

void SpectrogramResultPool::rememberShown(const SpectrogramResultSlot& slot)
{
    // Copied, so that the values last shown survive the slot's reuse.
    m_shownWindow = slot.columnWindow;
    m_shownRingPosition = slot.ringPosition;
}

void SpectrogramResultPool::reset()
{
    QMutexLocker lock(&m_mutex);
    // The header and generation are kept; only the slots' contents and places start over.
    for (SpectrogramResultSlot& slot : m_slots)
        slot.clearCounts();
    resetIndices();
}

void SpectrogramResultPool::setBlockCapacity(int32_t capacity)
{
    // Takes effect when a block is next configured or created by addBlock; blocks in use keep
    // their capacity.
    for (SpectrogramResultSlot& slot : m_slots)
        slot.blockCapacity = capacity;
}

void SpectrogramResultPool::setExtraPairAll(uint64_t a, uint64_t b)
{
    QMutexLocker lock(&m_mutex);
    for (SpectrogramResultSlot& slot : m_slots)
        slot.setExtraPair(a, b);
}

std::deque<int32_t> SpectrogramResultPool::freeSlotIds() const
{
    QMutexLocker lock(&m_mutex);
    return m_freeSlots;
}
