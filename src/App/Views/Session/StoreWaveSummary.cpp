#include "App/Views/Session/StoreWaveSummary.h"

#include "AudioFiles/Store/FileManager.h"

#include <algorithm>

StoreWaveSummary::StoreWaveSummary(FileManager& store)
    : m_store(&store)
    , m_source(store)
    , m_data(&m_source)
{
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
    if (&store == m_store)
        return;
    m_store = &store;
    m_source.setStore(store);
    reset(std::max(1, store.getChannelCount()));
    m_data.initialize(nullptr);
}
