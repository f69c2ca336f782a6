#include "Settings/Layout/ViewState.h"

#include "Core/Xml/XmlAttributes.h"
#include "Settings/Layout/ViewStateSession.h"

void ViewState::capture(ViewStateSession& handle)
{
    captureFileViewState(handle);
    framesPerPixel = handle.framesPerColumn();
    timePixels = handle.columnCount();
    const int32_t frame = handle.cursorFrame();
    hoverSec = handle.useHoverCursor() && frame >= 0 ? frame * handle.secondsPerFrame() : -1.0;
}

void ViewState::apply(ViewStateSession& handle)
{
    applyFileViewState(handle, kVideoPart | kTimePart);
    handle.setCursorFrame(-1);
}

void ViewState::readViewAttributes(const XmlElement& element)
{
    framesPerPixel = 0;
    timePixels = 0;
    hoverSec = -1.0;
    getAttributeInt(framesPerPixel, element.attribute("framesPerPixel"));
    getAttributeInt(timePixels, element.attribute("timePixels"));
    getAttributeDouble(hoverSec, element.attribute("hoverSec"));
}

void ViewState::writeViewAttributes(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("framesPerPixel"), framesPerPixel);
    setAttributeInt(element.getOrCreateAttribute("timePixels"), timePixels);
    setAttributeDouble(element.getOrCreateAttribute("hoverSec"), hoverSec);
}
