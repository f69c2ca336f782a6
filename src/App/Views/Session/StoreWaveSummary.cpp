/*
 * Keeps a wave summary in step with its audio store. Each edit method updates the summary for the
 * affected frames and then has matchStore() rebuild it if the counts still differ. Edits must be
 * reported after the store has changed, because its length and channel count are read during the
 * call.
 */
#include "App/Views/Session/StoreWaveSummary.h"

#include "AudioFiles/Store/FileManager.h"

#include <QThread>

#include <algorithm>

// m_data is given the address of m_source, so m_source must stay declared before it.
StoreWaveSummary::StoreWaveSummary(FileManager& store)
    : m_store(&store)
    , m_source(store)
    , m_data(&m_source)
{
    m_data.setBuildThreads(QThread::idealThreadCount());
}

std::unique_ptr<DocumentWaveSummary> StoreWaveSummary::make(FileManager& store)
{
    return std::make_unique<StoreWaveSummary>(store);
}

void StoreWaveSummary::reset(int channels)
{
    m_data.clear();
    m_data.setChannelCount(channels);
}

bool StoreWaveSummary::initialize(WaveViewLoadListener* listener)
{
    return m_data.initialize(listener);
}

void StoreWaveSummary::setStore(FileManager& store)
{
    // Setting the same store again keeps the summary already built.
    if (&store == m_store)
        return;
    m_store = &store;
    m_source.setStore(store);
    reset(std::max(1, store.getChannelCount()));
}

void StoreWaveSummary::framesInserted(const FrameRange& range)
{
    m_data.framesInserted(range, m_store->getEndFrame());
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::framesRemoved(const FrameRange& range)
{
    m_data.framesRemoved(range, m_store->getEndFrame());
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::rangeReplaced(const FrameRange& range, int32_t newLength)
{
    m_data.rangeReplaced(range, newLength, m_store->getEndFrame());
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::framesChanged(const FrameRange& range)
{
    m_data.framesChanged(range);
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::croppedTo(const FrameRange& range)
{
    m_data.cropTo(range, m_store->getEndFrame());
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::framesAppended(int32_t count)
{
    m_data.appendFrames(count);
    matchStore(m_data, *m_store);
}

void StoreWaveSummary::matchStore(WaveViewData& data, const FileManager& store)
{
    // With 2 channels and 1000 frames on both sides nothing happens; a store of 1200 frames forces
    // a rebuild. A negative end frame counts as 0, which keeps the unsigned cast from wrapping to
    // a huge length.
    const int channels = std::max(1, store.getChannelCount());
    if (data.channelCount() == channels && data.frameCount() == uint32_t(std::max(0, store.getEndFrame())))
        return;
    data.clear();
    data.setChannelCount(channels);
    data.initialize(nullptr);
}
