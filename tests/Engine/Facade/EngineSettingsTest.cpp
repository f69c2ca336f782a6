/*
 * Checks what applying loaded settings does to a made engine, and how live state gets back into
 * the option set. Each test changes options in place, calls applyLoadedSettings() and reads the
 * outcome from the fixture's doubles, from the options themselves or from FrequencyConverter and
 * Logger. Those two are reached through getInstance() and outlive a test, so a test that changes
 * them has to put the old values back.
 */
#include "EngineFixture.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Core/Log/Logger.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"

#include <QDir>
#include <QFile>

namespace {

class EngineSettingsTest : public EngineTest {
protected:
    void SetUp() override { makeEngine(); }
};

TEST_F(EngineSettingsTest, FirstLoadRemakesThePlayersLaterLoadsOnlyOnAnApiChange)
{
    // The count only grows and is not zero after SetUp by any promise, so each step compares with
    // a reading taken just before it.
    const int atStart = audio->recordersMade;
    engine.applyLoadedSettings();
    const int afterFirst = audio->recordersMade;
    EXPECT_GT(afterFirst, atStart);
    engine.applyLoadedSettings();
    EXPECT_EQ(audio->recordersMade, afterFirst);
    engine.getDeviceOptions().setRecordingAPI(0);
    engine.applyLoadedSettings();
    EXPECT_GT(audio->recordersMade, afterFirst);
    EXPECT_EQ(impl().playerApi(), 0);
}

TEST_F(EngineSettingsTest, LoadKeepsTheTempFolderForCrashRescue)
{
    const QString folder = QString::fromStdString(engine.getDeviceOptions().getTempFolder());
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString take = QDir(folder).filePath(QStringLiteral("unrescued-take.wav"));
    {
        // The inner scope closes the file before the load, so the bytes are on disk and no open
        // handle influences whether the folder can be emptied.
        QFile file(take);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    engine.applyLoadedSettings();
    EXPECT_TRUE(QFile::exists(take)) << "a recording of a crashed run was deleted";
    QFile::remove(take);
}

TEST_F(EngineSettingsTest, LoadAppliesLoggingAmbitusAndAnalyzers)
{
    DocumentDouble* doc = newDocument();
    const int initsBefore = doc->analyzerInits;
    const int analyzerEventsBefore = events->analyzerChanges;
    FrequencyConverter& notes = FrequencyConverter::getInstance();
    const bool savedAmbitus = notes.drawAmbitus;
    const int savedLevel = Logger::getInstance()->level;
    // Negating the saved value makes sure the load has something to change, whatever an earlier
    // test left in the converter.
    engine.getOptions().drawAmbitus = !savedAmbitus;
    engine.getOptions().logLevel3 = 4;
    engine.getOptions().analyzerDisplayType().resonanceCurve = true;
    engine.applyLoadedSettings();
    EXPECT_EQ(notes.drawAmbitus, !savedAmbitus);
    EXPECT_EQ(Logger::getInstance()->level, 4);
    EXPECT_EQ(doc->analyzerInits, initsBefore + 1);
    EXPECT_EQ(events->analyzerChanges, analyzerEventsBefore + 1);
    EXPECT_EQ(engine.getOptions().analyzerDisplayType().resonanceLoadType, 9999);

    // The live state goes back into the option set.
    notes.drawAmbitus = savedAmbitus;
    // A level other than the 4 loaded above, so the 2 expected in the options can only have come
    // from the logger.
    Logger::getInstance()->level = 2;
    engine.syncOptionsFromState();
    EXPECT_EQ(engine.getOptions().drawAmbitus, savedAmbitus);
    EXPECT_EQ(engine.getOptions().logLevel3, 2);
    Logger::getInstance()->level = savedLevel;
}

TEST_F(EngineSettingsTest, LoadNamesTheEggGradientsThatAreEmpty)
{
    Options::EggDisplaySettings& egg = engine.getOptions().eggDisplaySettings;
    egg.EggColorMap2.clear();
    egg.DEggColorMap.clear();
    engine.applyLoadedSettings();
    EXPECT_EQ(egg.EggColorMap2, "Blue-Dark Orange");
    EXPECT_EQ(egg.DEggColorMap, "Cherry");

    // Names that are already set have to survive a load; the defaults checked above are for empty
    // ones only.
    egg.EggColorMap2 = "Fire";
    egg.DEggColorMap = "Jet";
    engine.applyLoadedSettings();
    EXPECT_EQ(egg.EggColorMap2, "Fire");
    EXPECT_EQ(egg.DEggColorMap, "Jet");
}

} // namespace
