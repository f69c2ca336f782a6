/*
 * Ties a listener's registration with the graph options to its own lifetime: construction adds it,
 * destruction removes it, and either step is skipped while no options are registered.
 */
#include "Settings/OptionsChangeListener.h"

#include "Settings/KalventGraphOptions.h"

namespace Options {

OptionsChangeListener::OptionsChangeListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->addOptionsChangeListener(this);
}

OptionsChangeListener::~OptionsChangeListener()
{
    if (KalventGraphOptions* options = KalventGraphOptions::registered())
        options->removeOptionsChangeListener(this);
}

} // namespace Options
