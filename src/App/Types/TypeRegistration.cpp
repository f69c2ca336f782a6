/*
 * Registers one pointer type and four value types with Qt's meta-type system, then two QML element
 * types and the overlay toolbars, behind a flag that lets only the first call through.
 */
#include "App/Types/TypeRegistration.h"

#include "Analysis/Updates/TimeRange.h"
#include "Core/Frames/FrameRange.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Tone/ToneSelectionOwner.h"
#include "Rhi/Slider/StyledSliderItem.h"
#include "Rhi/Viewport/RhiViewport.h"
#include "Views/Graph/Toolbars/OverlayToolbars.h"

#include <QMetaType>
#include <QtQml>

namespace TypeRegistration {

void registerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    // The holder of the tone selection is an interface: it travels by pointer only.
    qRegisterMetaType<ToneSelectionOwner*>("ToneSelectionOwner*");
    qRegisterMetaType<FrameRange>("FrameRange");
    qRegisterMetaType<FileMarker>("FileMarker");
    qRegisterMetaType<TimeRange>("TimeRange");
    // Gives qint64 the extra name "int64", so that a lookup by that spelling finds the type.
    qRegisterMetaType<qint64>("int64");

    qmlRegisterType<RhiViewport>("RhiViewport", 1, 0, "RhiViewport");
    qmlRegisterType<StyledSliderItem>("RhiViewport", 1, 0, "StyledSlider");
    registerOverlayToolbars();
}

} // namespace TypeRegistration
