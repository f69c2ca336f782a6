// The engine's own note sliders and rulers in "UserSettings.tsy": written at the save and read
// back by the next run, on the program's own window.
#include "App/Settings/SettingsProfileParts.h"
#include "App/Settings/UserSettingsFile.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Settings/Guides/RulerData.h"
#include "Window/ProgramWindowFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class UserSettingsDefaultSliders : public ProgramWindowFixture {
protected:
    void SetUp() override { start(); }

    QString dataFolder() const { return QString::fromStdString(temp.path().string()) + QStringLiteral("/"); }
};

TEST_F(UserSettingsDefaultSliders, AreWrittenAndReadBackByTheNextRun)
{
    // A reference to the engine's own sliders. The parts registered below write and read these
    // same objects.
    SliderData& sliders = EngineDefaultSliders::of(engine);
    sliders.setNoteSliderMode(false);
    sliders.setNumSliders(2, true);
    sliders.sliders[0].frequency = 196.0f;
    sliders.sliders[1].frequency = 293.5f;
    sliders.options.showNoteName = false;
    sliders.options.showFrequency = true;
    RulerData& rulers = engine.getDefaultRulerData();
    rulers.addFreeRuler(880.0f);
    rulers.addFreeRuler(1320.0f);

    {
        UserSettingsFile file(dataFolder());
        ASSERT_TRUE(SettingsProfileParts::registerUserSettings(file.document()));
        // The temporary folder has no settings file yet, so the first run starts from Missing and
        // the save creates the file.
        ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
        ASSERT_TRUE(file.save(nullptr));
        QFile written(file.path());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // The names are searched without a closing bracket, so attributes may follow them.
        for (const char* element : { "<SliderData", "<RulerData" })
            EXPECT_TRUE(text.contains(element)) << element;
    }

    // The next run starts from fresh sliders and rulers.
    sliders = SliderData();
    // Assigning fresh values wipes the contents but keeps the objects in place, so the references
    // stay valid and the old numbers can come back from the file alone.
    rulers = RulerData();
    UserSettingsFile next(dataFolder());
    ASSERT_TRUE(SettingsProfileParts::registerUserSettings(next.document()));
    ASSERT_EQ(next.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);

    // Guards the checks below: if the engine had moved on to another object, sliders would no
    // longer show what was read.
    EXPECT_EQ(&EngineDefaultSliders::of(engine), &sliders);
    ASSERT_EQ(sliders.numSliders, 2);
    EXPECT_FLOAT_EQ(sliders.sliders[0].frequency, 196.0f);
    EXPECT_FLOAT_EQ(sliders.sliders[1].frequency, 293.5f);
    EXPECT_FALSE(sliders.options.showNoteName);
    EXPECT_TRUE(sliders.options.showFrequency);
    ASSERT_EQ(rulers.freeRulers.size(), 2u);
    // The free rulers come back in the order in which they were added.
    EXPECT_FLOAT_EQ(rulers.freeRulers[0].value, 880.0f);
    EXPECT_FLOAT_EQ(rulers.freeRulers[1].value, 1320.0f);
}

} // namespace
