#pragma once

// Installs the customisation pages of the settings window (colour maps, keyboard shortcuts,
// fonts and colours, fundamental ranges, advanced settings) and the hosts of the device and
// display pages for the rest of the run.
// Threads: main thread, at start-up.
namespace CustomizePages {

void install();

} // namespace CustomizePages
