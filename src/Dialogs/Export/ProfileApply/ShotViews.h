#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Session/Projects/MediaReference.h"
#include "Session/ViewState/FileViewState.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class FileSessionImplementation;
class SessionHandle;

// The view of one pane of an export profile (element "View"): the window's file view state and
// three attributes of its frequency view that describe the captured picture. Its list of
// further views stays empty, tiling 0 and pane -1. Main thread only.
class ShotViewState : public FileViewState {
public:
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "View"; }

    // Both parts of the file view state.
    void applyToWindow(SessionHandle& window) const;
    // The attributes of readFromElement on another element (a pane's "View").
    void readAttributes(const XmlElement& element);

    // Audio frames per pixel column of the spectrogram, its width in columns, the hover
    // cursor's time (-1: none).
    int32_t framesPerPixel = 0;
    int32_t timePixels = 0;
    double hoverSec = -1.0;
};

// The "Views" record of an export profile: how the main window's panes were split, which was
// active, the document and view of each pane, the documents as media references, and the
// marker filter and analysis tab. Captured from the live main window through a Source; read
// and written as XML. Main thread only.
class Views : public LoadableFromXML {
public:
    struct Pane {
        int32_t tabs = 1;
        int32_t media = 0;
        int32_t viewIndex = 0;
        ShotViewState view;
    };

    // What a capture reads of the main window, its panes and the engine's options.
    class Source {
    public:
        virtual ~Source() = default;
        // The split mode: 0 none, 1 horizontal, 2 vertical.
        virtual int tilingMode() const = 0;
        virtual int paneCount() const = 0;
        virtual int activePaneIndex() const = 0;
        // Display position to pane number.
        virtual int orderedPaneIndex(int mode, int position, int count) const = 0;
        // The pane's current window id, -1 when it holds none; its number of windows.
        virtual int64_t currentWindow(int pane) const = 0;
        virtual int windowCount(int pane) const = 0;
        // The pane that holds the window, -1 for none.
        virtual int paneOfWindow(int windowId) const = 0;
        // The engine's window of an id; null when none.
        virtual SessionHandle* sessionForWindow(int64_t windowId) const = 0;
        virtual SessionHandle* activeSession() const = 0;
        // Completes a captured view with its frequency view's zoom, width and hover cursor.
        virtual void describeFrequencyView(const SessionHandle& window, ShotViewState& view) const = 0;
        virtual uint32_t visibleMarkerTypes() const = 0;
        virtual int activeAnalysisTab() const = 0;
        // The sample-library id of a downloaded, unchanged sample at that path; else empty.
        virtual QString sampleIdForFile(const QString& path) const = 0;
    };

    void captureFromPanes(const Source& source, const std::string& baseFolder);
    void captureSession(const Source& source, const SessionHandle& window, const std::string& baseFolder);
    void addPane(const Source& source, const SessionHandle& window, int tabs, const std::string& baseFolder,
        std::vector<const FileSessionImplementation*>& seen);
    void captureViewOptions(const Source& source);

    // The first media entry with the id.
    const MediaReference* findMedia(int32_t id) const;
    // None without panes; the first for a negative activePane, else the last one at most.
    const Pane* activePaneView() const;
    // Whether every document can be found again; reason gets the first failure's text.
    bool mediaReproducible(QString* reason) const;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Views"; }

    uint32_t tiling = 0;
    int32_t activePane = 0;
    uint32_t visibleMarkerTypes = 0;
    int32_t activeAnalysisTab = 0;
    std::vector<MediaReference> media;
    std::vector<Pane> panes;

private:
    void reset();
};
