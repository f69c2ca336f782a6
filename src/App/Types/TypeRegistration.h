#pragma once

// Makes the values that travel through queued signals and QVariant known to
// Qt's type system by name, and the QML elements of the graph window's scene
// ("RhiViewport" and "StyledSlider" in the module "RhiViewport" 1.0) known to
// the QML engine, with the scene's video control bar and staff toolbar. Called
// once on the main thread at start-up, before the first queued signal and the
// first QML scene; later calls do nothing.

namespace TypeRegistration {

void registerTypes();

}
