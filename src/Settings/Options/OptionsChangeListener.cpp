#include "Settings/Options/OptionsChangeListener.h"

#include "Settings/Options/KalventGraphOptions.h"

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
