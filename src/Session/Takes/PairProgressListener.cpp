/*
 * Maps the progress of one piece of work onto a slice of an outer display and hands back its wish
 * to stop.
 */
#include "Session/Takes/PairProgressListener.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"

PairProgressListener::PairProgressListener(MediaProgressListener* outer, double lo, double hi)
    : m_outer(outer)
    , m_lo(lo)
    , m_hi(hi)
{
}

bool PairProgressListener::updateProgressStatus(double percent)
{
    if (!m_outer)
        return true;
    if (m_outer->isCancelled())
        return false;
    // With lo 25 and hi 50, 40 percent shows as 35.
    return m_outer->setProgress(m_lo + percent * (m_hi - m_lo) / 100.0);
}
