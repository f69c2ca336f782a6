#include "Settings/Options/OutputZoomListener.h"

#include "Settings/Options/KalventGraphOptions.h"

namespace Options {

OutputZoomListener::OutputZoomListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->addOutputZoomListener(this);
}

OutputZoomListener::~OutputZoomListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->removeOutputZoomListener(this);
}

} // namespace Options
