/*
 * Takes the strip's time axis and visible range from the document's time ruler.
 */
#include "Video/Filmstrip/TimeRulerFilmstripView.h"

#include "Video/Filmstrip/FilmstripDocument.h"

bool TimeRulerFilmstripView::timeAxis(TimeAxisMapping& mapping, double& low, double& high)
{
    return document().timeRulerAxis(mapping, low, high);
}
