#pragma once

struct FileMarkerChange;

// Hears of marker changes. Unlike the listener bases of Core it does not register itself: an
// object enters the engine's list with AppEngine::addFileMarkerListener and must leave it with
// removeFileMarkerListener before it goes. Every notification does nothing by default.
// Threads: the engine notifies on the main thread. A caller that tells a listener directly may
// do so from any thread; a listener that is not thread-safe re-posts the call to its own thread.
class FileMarkerListener {
public:
    virtual ~FileMarkerListener() = default;

    // The markers of a document changed.
    virtual void fileMarkersChanged() { }
    // One stored change, as the engine sends it to every listener.
    virtual void fileMarkerChanged(const FileMarkerChange& change) { (void)change; }
    // The marker selection of a document changed.
    virtual void fileMarkerSelectionChanged() { }
};
