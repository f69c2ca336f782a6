/*
 * Keeps a zoom listener registered with the graph options from construction to destruction; when
 * no options are registered at either moment, that step does nothing.
 */
#include "Settings/OutputZoomListener.h"

#include "Settings/KalventGraphOptions.h"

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
