/*
 * Prepares the folders and the environment first and only then builds the engine's implementation
 * from them, so that a test's documents work below its own temp folder.
 */
#include "TestSupport/Documents/DocumentEngineSetup.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "TestSupport/TempDir.h"

#include <QString>

#include <filesystem>

namespace TestSupport {

void createDocumentEngine(AppEngine& engine, SessionEnvironment& environment, AudioCacheFolder& cacheFolder,
    const TempDir& temp, std::unique_ptr<EngineAudioFactory> audio)
{
    cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
    // Only the work folder is made here; the cache folder is just named to cacheFolder.
    std::filesystem::create_directories(temp.file("work"));
    environment.tempFolder = temp.file("work").string();
    environment.cacheFolder = &cacheFolder;
    if (!environment.makeSliderPart)
        environment.makeSliderPart = [] { return std::make_unique<NoSliders>(); };
    // Ownership of audio passes on here, a null one included.
    engine.createImplementation(std::make_unique<SessionFactory>(engine, environment), std::move(audio));
}

} // namespace TestSupport
