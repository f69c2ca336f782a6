#pragma once

// An engine that opens real documents in a test's temp folder: a work folder and a cache folder
// below it, and documents without note sliders. Not part of tsv_TestSupport (it needs the Session
// and Engine libraries): suites that use it add DocumentEngineSetup.cpp to their sources.

#include "Engine/Facade/EngineAudioFactory.h"
#include "Session/Loading/NoteSliderPart.h"

#include <memory>

class AppEngine;
class AudioCacheFolder;
struct SessionEnvironment;

namespace TestSupport {

class TempDir;

// The documents' slider record: only the file format it carries.
class NoSliders : public NoteSliderPart {
public:
    void readFromElement(const XmlElement&) override { }
    std::string elementName() const override { return "SliderData"; }
    bool hasNoteSequence() const override { return false; }
    double lastActiveEntrySeconds() const override { return 0.0; }
    FileFormatData& fileFormat() override { return format; }
    FileFormatData format;
};

// Points environment and cacheFolder at "work" and "cache" below temp and gives the engine a
// session factory over them and the audio factory (may be null); documents get no note sliders
// unless the environment already names a maker. All outlive the engine's use.
void createDocumentEngine(AppEngine& engine, SessionEnvironment& environment, AudioCacheFolder& cacheFolder,
    const TempDir& temp, std::unique_ptr<EngineAudioFactory> audio);

} // namespace TestSupport
