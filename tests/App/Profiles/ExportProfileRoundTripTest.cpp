// Export profiles round the program's own state: each case sets one setting that shapes the
// picture, writes the profile beside an export, puts the setting back to another value, applies
// the profile and finds the first value again. Also what the written file carries and leaves out.
#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "App/Profiles/AppProfileProxies.h"
#include "App/VowelChart/AppVowelChartHost.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/Profile.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each entry of a table holds three steps, and one parameterised test runs them in a fixed order:
// set, write and load the profile, change, apply, check. The steps reach the engine they are given
// and several process-wide singletons, so each must set up whatever its check relies on. A second
// test looks at the written profile itself, for the elements and attributes that should or should
// not be there. Both work on a document opened in SetUp.
struct RoundTrip {
    // Becomes the last part of the test's name, so gtest needs it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    // The element the setting travels in.
    const char* element;
    // Runs before the profile is written and leaves the value that has to be found again.
    std::function<void(AppEngine&)> set;
    // Has to leave a different value from set; otherwise check would pass without anything having
    // been applied.
    std::function<void(AppEngine&)> change;
    std::function<void(AppEngine&)> check;
};

// Serves both kinds of schema table. The cases count on the schema added last being the current
// one: after "Low" and "High" have been added, "High" is the one in use.
void addSchema(auto& table, std::string name, const auto& record)
{
    table.addSchema(name, record, true);
}

// A chart with a single vowel, so that one comparison covers all its vowels. The last argument
// tells a built-in chart from one of the user's.
IPAChartData chart(const char* description, QString symbol, float f1, float f2, bool builtIn)
{
    IPAChartData data;
    data.description = description;
    data.vowels.push_back({ std::move(symbol), f1, f2 });
    data.isDefault = builtIn;
    return data;
}

// The range border is the only value that tells two of these sets apart, such as 2 for "Low" and 7
// for "High".
Options::AmbitusData voiceRanges(int rangeBorder, bool builtIn)
{
    Options::AmbitusData data;
    data.rangeBorder = rangeBorder;
    data.isDefault = builtIn;
    return data;
}

// Starts from a copy of the engine's present scale and replaces its range, so that the other
// settings of the scale stay as they are when the result is committed.
LinLogConverter axis(AppEngine& engine, double low, double high)
{
    LinLogConverter next(engine.implementation()->frequencyScale());
    next.setRange(false, low, high);
    return next;
}

const RoundTrip kCases[] = {
    { "VoiceRangeSetByName", "AmbitusDataTable",
        [](AppEngine&) {
            // Both sets are marked as built in and stay in the table during the change; what moves
            // is the choice between them, from "High" to "Low" and back.
            AmbitusDataTable& table = AmbitusDataTable::instance();
            addSchema(table, "Low", voiceRanges(2, true));
            addSchema(table, "High", voiceRanges(7, true));
            table.applyCurrentToActive();
        },
        [](AppEngine&) {
            // Choosing a name and bringing its values into use are two steps, and both are needed
            // to get away from the saved state.
            AmbitusDataTable::instance().setCurrentName("Low");
            AmbitusDataTable::instance().applyCurrentToActive();
        },
        [](AppEngine&) {
            // The name and the active values are checked separately, since a restored name would
            // not by itself show that 7 is in use again.
            EXPECT_EQ(AmbitusDataTable::instance().currentName(), "High");
            EXPECT_EQ(Options::AmbitusData::active().rangeBorder, 7);
        } },
    { "VowelChartOfTheUserTravelsWhole", "IPAChartTable",
        [](AppEngine&) {
            IPAChartSchemaManager& list = IPAChartSchemaManager::instance();
            addSchema(list, "Standard", chart("built in", QStringLiteral("i"), 280, 2250, true));
            addSchema(list, "Mine", chart("my vowels", QStringLiteral("a"), 810, 1220, false));
            AppVowelChartHost::installProgramHost().chartData() = *list.current();
        },
        [](AppEngine&) {
            // deleteCurrent removes whichever chart is current, so "Mine" has to be selected
            // first. With it gone from the list, a profile that carried just its name could not
            // bring the vowels back.
            IPAChartSchemaManager& list = IPAChartSchemaManager::instance();
            list.setCurrentName("Mine");
            list.deleteCurrent(false);
            list.setCurrentName("Standard");
            AppVowelChartHost::installProgramHost().chartData() = *list.current();
        },
        [](AppEngine&) {
            // Looks at the chart the host shows and at the list's current name: applying has to
            // restore both.
            const IPAChartData& shown = AppVowelChartHost::installProgramHost().chartData();
            ASSERT_EQ(shown.vowels.size(), 1u);
            EXPECT_EQ(shown.vowels[0], (IPAChartData::Vowel { QStringLiteral("a"), 810, 1220 }));
            EXPECT_EQ(IPAChartSchemaManager::instance().currentName(), "Mine");
        } },
    // Written while one set of rulers serves every document; applied even where that is off.
    { "DefaultRulers", "RulerData",
        [](AppEngine& engine) {
            engine.getOptions().syncRulersAcrossWindows = true;
            AppProfileProxies::instance().access().defaultRulers().addFreeRuler(440.0f);
        },
        [](AppEngine& engine) {
            // Clearing the rulers leaves nothing that could satisfy the check, which wants exactly
            // one ruler at 440.
            engine.getOptions().syncRulersAcrossWindows = false;
            AppProfileProxies::instance().access().defaultRulers().clear(true);
        },
        [](AppEngine&) {
            const RulerData& rulers = AppProfileProxies::instance().access().defaultRulers();
            ASSERT_EQ(rulers.freeRulers.size(), 1u);
            EXPECT_FLOAT_EQ(rulers.freeRulers[0].value, 440.0f);
        } },
    // The staff follows the note converter, which takes the option after the settings are read.
    { "StaffShownOrNot", "Freq",
        [](AppEngine& engine) {
            // The option and the converter each hold their own flag. Both are set in each step, so
            // that neither starts out with a value left by an earlier case.
            engine.getOptions().drawAmbitus = false;
            FrequencyConverter::getInstance().drawAmbitus = false;
        },
        [](AppEngine& engine) {
            engine.getOptions().drawAmbitus = true;
            FrequencyConverter::getInstance().drawAmbitus = true;
        },
        [](AppEngine& engine) {
            // Checking the converter too shows that the option was passed on after it was read.
            EXPECT_FALSE(engine.getOptions().drawAmbitus);
            EXPECT_FALSE(FrequencyConverter::getInstance().drawAmbitus);
        } },
    { "ReferencePitch", "Freq",
        [](AppEngine&) {
            // The tables are worked out from this pitch, so they have to be recalculated whenever
            // it is changed by hand.
            FrequencyConverter::getInstance().a1Freq = 55.25;
            FrequencyConverter::getInstance().recalculateAllTables();
        },
        [](AppEngine&) {
            FrequencyConverter::getInstance().a1Freq = 55.0;
            FrequencyConverter::getInstance().recalculateAllTables();
        },
        [](AppEngine&) { EXPECT_DOUBLE_EQ(FrequencyConverter::getInstance().a1Freq, 55.25); } },
    { "FrequencyAxisRange", "LinLog",
        [](AppEngine& engine) { engine.commitFrequencyRangeChange(axis(engine, 120.0, 3500.0)); },
        [](AppEngine& engine) { engine.commitFrequencyRangeChange(axis(engine, 60.0, 8000.0)); },
        [](AppEngine& engine) {
            // The required limits are compared, the same pair that was handed to setRange: 120 and
            // 3500, not the 60 and 8000 of the change.
            const LinLogConverter& scale = engine.implementation()->frequencyScale();
            EXPECT_DOUBLE_EQ(scale.requiredMinimum(), 120.0);
            EXPECT_DOUBLE_EQ(scale.requiredMaximum(), 3500.0);
        } },
    { "CaptureWithCursor", "ImageExport",
        [](AppEngine&) { AppExportHost::current()->imageOptions().captureCursor = true; },
        [](AppEngine&) { AppExportHost::current()->imageOptions().captureCursor = false; },
        [](AppEngine&) { EXPECT_TRUE(AppExportHost::current()->imageOptions().captureCursor); } },
    { "PanelsOfTheWindowLayout", "WindowLayoutTable",
        [](AppEngine& engine) { engine.getOptions().windowLayout.setPianoVisible(false); },
        [](AppEngine& engine) { engine.getOptions().windowLayout.setPianoVisible(true); },
        [](AppEngine& engine) {
            // The panels share one mask of bits, so the test looks at the piano's bit alone and
            // leaves the others out of account.
            EXPECT_EQ(engine.getOptions().windowLayout.windowVisibility & Options::WindowLayout::PianoBit, 0u);
        } },
};

class ExportProfileFixture : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        // The capture case reads AppExportHost::current() without a null check, so the host has to
        // be installed before any step runs.
        AppExportHost::installFor(*window);
        engine.getOptions().saveExportProfile = true;
        const std::filesystem::path wav = temp.file("take.wav");
        ProgramWindowTest::writeTone(wav, 1.0);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can count on an
        // open document.
        ASSERT_NE(openDocument(wav), nullptr);
    }

    // Hands over only the path an image would have, and returns the path of the profile written
    // beside it.
    QString writeShot()
    {
        const QString image = QString::fromStdString(temp.file("take.png").string());
        return ExportProfileWriter::writeExportProfile(image);
    }

    static Profile load(const QString& path)
    {
        Profile shot;
        shot.loadFromFile(path.toStdString());
        return shot;
    }

    AppExportProfileApplyHost host;
};

// Joins the window fixture with the table entry that gtest hands to each run; SetUp and TearDown
// still run once for every entry.
class ExportProfileRoundTripTest : public ExportProfileFixture, public ::testing::WithParamInterface<RoundTrip> { };

TEST_P(ExportProfileRoundTripTest, ASettingComesBackWhenTheProfileIsApplied)
{
    const RoundTrip& trip = GetParam();
    // From here the order is fixed: the profile must be written between set and change, or it
    // would hold the wrong value.
    trip.set(engine);
    const QString path = writeShot();
    ASSERT_FALSE(path.isEmpty());
    const Profile shot = load(path);
    // Checked before anything is changed, so that a setting missing from the file is told apart
    // from one that was written but not applied.
    ASSERT_TRUE(shot.hasData(trip.element)) << trip.element;

    trip.change(engine);
    // The Presentation part alone has to be enough for every case in the table.
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(
        shot, QFileInfo(path).absolutePath(), ExportProfileApply::Presentation, host);
    // The report uses the element's own name; if it is missing there, the list of skipped parts is
    // printed to show why.
    EXPECT_TRUE(report.applied.contains(QString::fromUtf8(trip.element))) << report.skipped.join(" | ").toStdString();
    trip.check(engine);
}

// The generator uses the entry's name in place of an index, so a failure reads as
// ".../ReferencePitch" and not as a number.
INSTANTIATE_TEST_SUITE_P(Settings, ExportProfileRoundTripTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

using ExportProfileContentTest = ExportProfileFixture;

TEST_F(ExportProfileContentTest, TheProfileCarriesThePresentationAndLeavesTheBehaviourOut)
{
    // Set explicitly, because the RulerData check below depends on this option being off when the
    // profile is written.
    engine.getOptions().syncRulersAcrossWindows = false;
    const Profile shot = load(writeShot());
    for (const char* element : { "AmbitusDataTable", "IPAChartTable", "Freq", "LinLog", "ImageExport",
             "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable", "EggDisplaySettingsTable",
             "ColorGradientTable", "FontAndColorTable", "ToolbarSchemaTable", "AuxWindowLayout", "Views", "Window",
             "Environment" })
        EXPECT_TRUE(shot.hasData(element)) << element;
    // Rulers travel only while they serve every document.
    EXPECT_FALSE(shot.hasData("RulerData"));
    // The options are found under the name they give themselves, so this test holds no second copy
    // of that name.
    const XmlElement options = shot.document()->root().firstChild(engine.getOptions().elementName());
    ASSERT_FALSE(options.isNull());
    EXPECT_TRUE(options.attribute("drawAmbitus"));
    // The behaviour group (saving, snapping, looping) is the user's, not the picture's.
    EXPECT_FALSE(options.attribute("saveExportProfile"));
    // Together with the line above, this shows that the options element is written in part. SetUp
    // switched saveExportProfile on, so it is missing because it is left out, not because it was
    // off.
    EXPECT_FALSE(options.attribute("snapMode"));
}

} // namespace
