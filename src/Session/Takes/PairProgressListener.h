#pragma once

#include "Analysis/Updates/ProgressStatusListener.h"

class MediaProgressListener;

// The progress of one channel pair as the stretch lo..hi percent of the outer display; without
// an outer display the work goes on. Main thread; the outer listener is not owned.
class PairProgressListener : public ProgressStatusListener {
public:
    PairProgressListener(MediaProgressListener* outer, double lo, double hi);
    bool updateProgressStatus(double percent) override;

private:
    MediaProgressListener* m_outer;
    double m_lo;
    double m_hi;
};
