#pragma once

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Session/Document/SessionEnvironment.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Support/GraphDoubles.h"
#include "TestSupport/TempDir.h"
#include "Views/Graph/Container/TrevalonGraphView.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <memory>

class SessionHandle;

// The document tab's widget: it hands its mouse events to the container's pane, as the graph
// window does.
class HostWidget : public QWidget {
public:
    TrevalonGraphView* container = nullptr;

protected:
    bool event(QEvent* event) override;
};

// A real engine with the session layer's documents, a real host window under Xvfb and the
// container's services installed as doubles.
class GraphTest : public ::testing::Test {
protected:
    GraphTest();
    ~GraphTest() override;

    // A container on a new document that holds a WAV file (a 440 Hz tone), laid out at size.
    TrevalonGraphView* openContainer(QSize size = QSize(800, 600), int channels = 1);
    SessionHandle* handle() const;
    void resize(QSize size);
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    StubView* stub(int item) const;

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    StubViewFactory factory;
    TilingPaneLayout layout;
    HostDouble host;
    std::unique_ptr<HostWidget> window;
    TrevalonGraphView* container = nullptr;
};
