#include "Settings/Options/AmplitudeChangeListener.h"

#include "Settings/Options/KalventGraphOptions.h"

namespace Options {

AmplitudeChangeListener::AmplitudeChangeListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->addAmplitudeChangeListener(this);
}

AmplitudeChangeListener::~AmplitudeChangeListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->removeAmplitudeChangeListener(this);
}

} // namespace Options
