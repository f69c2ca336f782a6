#pragma once

// Something that shows customisable fonts, colours or layouts: it registers in
// the current customisation listener list while it lives (nowhere when there is
// none) and re-reads them and repaints in customUIChanged.
//
// Threads: made, notified and destroyed on the main thread.
class CustomUIListener {
public:
    CustomUIListener();
    virtual ~CustomUIListener();
    CustomUIListener(const CustomUIListener&) = delete;
    CustomUIListener& operator=(const CustomUIListener&) = delete;

    virtual void customUIChanged() = 0;
};
