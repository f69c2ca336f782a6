/*
 * Turns counts of copied frames into a percentage: addFrames sums the pieces and passes back the
 * listener's answer, or returns true when there is no listener or no positive total.
 */
#include "AudioFiles/Saving/ListenerTransferProgress.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/StoreTexts.h"

ListenerTransferProgress::ListenerTransferProgress(MediaProgressListener* listener, int64_t total)
    : m_listener(listener)
    , m_total(total)
{
}

void ListenerTransferProgress::start()
{
    if (m_listener != nullptr)
        m_listener->startProgress(StoreTexts::text(70), true);
}

bool ListenerTransferProgress::addFrames(int64_t frames)
{
    m_copied += frames;
    if (m_listener == nullptr || m_total <= 0)
        return true;
    return m_listener->setProgress(double(m_copied) * 100.0 / double(m_total));
}
