/*
 * Takes the strip's time axis and visible range from the document's wave view.
 */
#include "Video/Filmstrip/WaveViewFilmstripView.h"

#include "Video/Filmstrip/FilmstripDocument.h"

bool WaveViewFilmstripView::timeAxis(TimeAxisMapping& mapping, double& low, double& high)
{
    return document().waveViewAxis(mapping, low, high);
}
