#pragma once

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Core/Log/WarningPresenter.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Loading/NoteSliderPart.h"
#include "Session/Views/MainView.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <string>
#include <vector>

// Slider settings as a file embeds them: <SliderData noteSequence="1" lastTime="..."> with an
// optional <FileFormat> child. The time
// is read with strtod, so that any value the file holds reaches the document.
class SliderPartDouble : public NoteSliderPart {
public:
    void readFromElement(const XmlElement& element) override;
    std::string elementName() const override { return "SliderData"; }
    bool hasNoteSequence() const override { return noteSequence; }
    double lastActiveEntrySeconds() const override { return lastTime; }
    FileFormatData& fileFormat() override { return format; }
    void takeTimeSelection(int firstColumn, int lastColumn, double startSeconds, double endSeconds) override
    {
        selection = { firstColumn, lastColumn, startSeconds, endSeconds };
        ++selections;
    }

    // The last time selection taken, and how many were.
    struct Selection {
        int firstColumn = 0;
        int lastColumn = 0;
        double startSeconds = 0.0;
        double endSeconds = 0.0;
    };
    Selection selection;
    int selections = 0;

    bool noteSequence = false;
    double lastTime = 0.0;
    FileFormatData format;
};

// Counts what the document tells a window's view container.
struct ViewDouble : MainView {
    void onModifiedStateChanged() override { ++modifiedChanges; }
    void refreshTitle() override { ++titleRefreshes; }
    void requestRedraw() override { }
    void onDataChanged() override { ++dataChanges; }
    void onVideoGeometryChanged() override { ++videoChanges; }
    void onWindowActivated() override { ++activations; }
    bool saveOrCancel() override
    {
        ++closeQuestions;
        return cancelClose;
    }
    int modifiedChanges = 0;
    int titleRefreshes = 0;
    int dataChanges = 0;
    int videoChanges = 0;
    int activations = 0;
    int closeQuestions = 0;
    bool cancelClose = false;
};

struct WarningsDouble : WarningPresenter {
    void presentWarning(const QString&, const QString& text) override { texts << text; }
    QStringList texts;
};

// A sound file written through libsndfile: a 440 Hz tone at half scale on every channel, with the
// comment (embedded settings) when one is given.
void writeTone(const std::filesystem::path& path, int format, int channels, int rate, int frames,
    const std::string& comment = {});

// An engine whose documents are the session layer's, with the engine's recorder double.
class SessionTest : public ::testing::Test {
protected:
    SessionTest();
    ~SessionTest() override;

    SessionHandle* open(const std::filesystem::path& path);
    // Starts recording 16-bit stereo at the rate, with no silence after the take, into a new
    // document; its window (null when none) tells views[0].
    SessionHandle* startStereoRecording(int rate);
    SessionHandle* secondWindow(SessionHandle& on);
    SessionHandle* active() const;

    TestSupport::TempDir temp;
    WarningsDouble warnings;
    // Views outlive the windows that tell them.
    ViewDouble views[3];
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    FakeAudioFactory* audio = nullptr;
};
