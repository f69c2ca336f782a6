// The settings documents on the program's own window: the parts of the user settings file and of
// an all-settings profile in their fixed order, the export choices of a run read again by the
// next, and the analysis preset that an export profile refers to.
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "App/Profiles/AppProfileProxies.h"
#include "App/Settings/SettingsProfileParts.h"
#include "App/Settings/UserSettingsFile.h"
#include "Core/Xml/XmlElement.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/PresetTables.h"
#include "Profiles/Profile.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/TempDir.h"
#include "Window/ProgramWindowFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how the settings parts are registered, saved and read back, using the running program's
// live option objects rather than copies. The usual path is to register the parts in a document,
// load the built-in defaults where needed, then load or save the user file in the test's temporary
// folder. Because the objects are shared, the tests reset or change them between writing and
// reading, so that a value found afterwards must have come from the document. The later tests do
// the same for an export profile, which names an analysis preset and carries only the differences
// from it.
std::vector<std::string> namesOf(const std::vector<LoadableFromXML*>& parts)
{
    std::vector<std::string> names;
    for (const LoadableFromXML* part : parts)
        names.push_back(part->elementName());
    return names;
}

class SettingsDocumentsTest : public ProgramWindowFixture {
protected:
    void SetUp() override { start(); }

    // The trailing slash is part of the folder name handed to UserSettingsFile. The file a test
    // writes as UserSettings.tsy in the temporary folder is the one read through this path.
    QString dataFolder() const { return QString::fromStdString(temp.path().string()) + QStringLiteral("/"); }
};

TEST_F(SettingsDocumentsTest, TheUserSettingsAndTheAllSettingsProfileHoldTheirPartsInOrder)
{
    // The vectors are compared element by element, so a part that is moved, added or dropped fails
    // the test just as a renamed one does.
    const std::vector<std::string> allSettings { "Options", "WindowLayout", "EggDisplaySettings",
        "VibratoSettings", "AnalyzerData", "EggOptions", "ColorGradient", "AnalyzerDisplayType", "VideoOptions",
        "ColorGradientTable", "AmbitusDataTable", "AnalyzerDataTable", "FontAndColorTable", "HotkeySchemaTable",
        "ToolbarSchemaTable", "Freq", "LinLog", "DeviceOptions", "ImageExport", "DataExport", "AudioExport",
        "VideoExport", "ProjectArchiveExport", "ToneGeneratorOptions", "ToneGeneratorOptionsTable",
        "IPAChartTable" };
    // The user settings are the all-settings list with nine more parts at the end: 26 names become
    // 35. A new shared part therefore belongs in the first list, before these nine.
    std::vector<std::string> userSettings = allSettings;
    for (const char* name : { "SliderData", "RulerData", "SearchTerms", "ExpansionState2", "SettingsSchemaTable", "EggDisplaySettingsTable",
             "VibratoSettingsTable", "AnalyzerDisplayTypeTable", "WindowLayoutTable" })
        userSettings.push_back(name);

    EXPECT_EQ(namesOf(SettingsProfileParts::allSettingsParts(false)), allSettings);
    EXPECT_EQ(namesOf(SettingsProfileParts::allSettingsParts(true)), userSettings);

    // No two parts share an element, so every one of them is registered in the document.
    Profile user;
    ASSERT_TRUE(SettingsProfileParts::registerUserSettings(user));
    Profile all;
    ASSERT_TRUE(SettingsProfileParts::registerAllSettings(all));
    for (const std::string& name : userSettings) {
        EXPECT_TRUE(user.isRegistered(name)) << name;
        // The nine names that belong only to the user settings must be absent from the
        // all-settings document, so both presence and absence are checked here.
        const bool inAll = std::find(allSettings.begin(), allSettings.end(), name) != allSettings.end();
        EXPECT_EQ(all.isRegistered(name), inAll) << name;
    }
}

TEST_F(SettingsDocumentsTest, TheExportChoicesOfARunAreReadAgainAfterARestart)
{
    MediaDialogHost* dialogs = MediaDialogHost::installed();
    ASSERT_NE(dialogs, nullptr);
    // What the Save Project As dialog hands back, and the data export's choices.
    Options::ProjectArchiveExportOptions project;
    project.includeSourceMedia = true;
    project.singleZipFile = true;
    project.setBaseName(QStringLiteral("archive"));
    dialogs->setProjectArchiveExportOptions(project);
    // This is a reference to the live data export options, so the assignments below take effect at
    // once. The project and audio choices are local values and have to be handed over through
    // their setters.
    Options::ExportDataOptions& data = AppExportHost::dataExportOptions();
    data.setNameFormat(1);
    data.saveAudio = true;
    data.chartSize = 2;
    data.eggHistoryStepsPerSecond = 50.0;
    Options::AudioExportOptions audio;
    audio.format = 6;
    AppExportHost::current()->setAudioExportOptions(audio);

    {
        UserSettingsFile file(dataFolder());
        ASSERT_TRUE(SettingsProfileParts::registerUserSettings(file.document()));
        // Nothing has been saved in the temporary folder yet, so Missing is the expected answer.
        // The parts are registered before it, so the save that follows has something to write.
        ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
        ASSERT_TRUE(file.save(nullptr));
        QFile written(file.path());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // The names are matched without a closing bracket, because attributes may follow them.
        for (const char* element : { "<DataExport", "<ProjectArchiveExport", "<AudioExport" })
            EXPECT_TRUE(text.contains(element)) << element;
    }

    // The next run starts from the built-in choices.
    dialogs->setProjectArchiveExportOptions({});
    data = {};
    AppExportHost::current()->setAudioExportOptions({});
    UserSettingsFile next(dataFolder());
    ASSERT_TRUE(SettingsProfileParts::registerUserSettings(next.document()));
    ASSERT_EQ(next.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);

    const Options::ProjectArchiveExportOptions readProject = dialogs->projectArchiveExportOptions();
    EXPECT_TRUE(readProject.includeSourceMedia);
    EXPECT_TRUE(readProject.singleZipFile);
    // Only the first seven characters, the length of "archive", are compared, so the check does
    // not depend on the extension.
    EXPECT_EQ(readProject.fileNameWithExtension().left(7), QStringLiteral("archive"));
    EXPECT_EQ(data.nameFormat, 1);
    EXPECT_TRUE(data.saveAudio);
    EXPECT_EQ(data.chartSize, 2);
    EXPECT_DOUBLE_EQ(data.eggHistoryStepsPerSecond, 50.0);
    EXPECT_EQ(AppExportHost::current()->audioExportOptions().format, 6);
}

TEST_F(SettingsDocumentsTest, TheUserSettingsFileHoldsNoPresetTableAndOneThatHoldsThemStillReads)
{
    // These four tables are registered as parts of the user settings, yet saving must leave them
    // out while loading must still accept them.
    const char* const tables[] = { "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable",
        "EggDisplaySettingsTable" };
    QFile defaults(QStringLiteral(":/res/DefaultSettings.tsy"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    const QByteArray builtIn = defaults.readAll();
    for (const char* table : tables)
        ASSERT_TRUE(builtIn.contains(QByteArray("<") + table)) << table << " is among the built-in settings";
    {
        UserSettingsFile file(dataFolder());
        ASSERT_TRUE(SettingsProfileParts::registerUserSettings(file.document()));
        file.loadDefaults(builtIn);
        ASSERT_EQ(file.loadUserFile(nullptr), UserSettingsFile::ReadResult::Missing);
        ASSERT_TRUE(file.save(nullptr));
        QFile written(file.path());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        for (const char* table : tables)
            EXPECT_FALSE(text.contains(QByteArray("<") + table)) << table;
        // The space after the name matters: "<WindowLayout " matches the live record but not
        // "<WindowLayoutTable".
        EXPECT_TRUE(text.contains("<WindowLayout ")) << "the live records are written";
    }

    // A file written with the tables, a layout of the user's among them, reads as before.
    PresetTables& presets = AppProfileProxies::instance().presetTables();
    // Mine must not exist beforehand, so that the count of 1 after loading can only come from the
    // file.
    ASSERT_EQ(presets.windowLayouts.schemas().count("Mine"), 0u);
    // The layout table lists a built-in entry and the user's own and makes the user's current; the
    // egg table lists Standard alone. The checks below rely on each of these.
    TestSupport::writeFile(temp.file("UserSettings.tsy"),
        "<TonalrixSurveyor releaseVersion=\"7\"><WindowLayoutTable current=\"Mine\">"
        "<WindowLayout name=\"Standard\" readOnly=\"true\" isDefault=\"true\" />"
        "<WindowLayout name=\"Mine\" /></WindowLayoutTable>"
        "<EggDisplaySettingsTable current=\"Standard\"><EggDisplaySettings name=\"Standard\" "
        "readOnly=\"true\" "
        "isDefault=\"true\" /></EggDisplaySettingsTable></TonalrixSurveyor>");
    UserSettingsFile next(dataFolder());
    ASSERT_TRUE(SettingsProfileParts::registerUserSettings(next.document()));
    // The defaults go in first and the user file after them, so what the file says about a table
    // is what remains.
    next.loadDefaults(builtIn);
    ASSERT_EQ(next.loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
    EXPECT_EQ(presets.windowLayouts.schemas().count("Mine"), 1u);
    EXPECT_EQ(presets.windowLayouts.currentName(), "Mine");
    // The table ends with just the one preset that the file lists; the defaults loaded before it
    // add nothing to it.
    EXPECT_EQ(presets.eggDisplaySettings.schemas().size(), 1u);
}

class ExportProfileAnalysisPreset : public SettingsDocumentsTest {
protected:
    void SetUp() override
    {
        // The base class starts the window, which has to exist before openFile is called below.
        SettingsDocumentsTest::SetUp();
        engine.getOptions().saveExportProfile = true;
        engine.getOptions().showExportedFilesInExplorer = false;
        // The built-in analysis presets, as the program reads them at its start.
        QFile defaults(QStringLiteral(":/res/DefaultSettings.tsy"));
        ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
        Profile document;
        // The table is added to the document before the text is loaded, and the presets reach it
        // only when applyProfileToObjects runs.
        document.addElement(&presets);
        ASSERT_TRUE(document.loadFromText(defaults.readAll().constData()));
        document.applyProfileToObjects(false);
        // Both presets are looked up later with at(), which throws for a missing name. A failed
        // assertion here keeps the test body from running.
        ASSERT_EQ(presets.schemas().count(kChosen), 1u);
        ASSERT_EQ(presets.schemas().count(kOther), 1u);

        const std::filesystem::path wav = temp.file("take.wav");
        ProgramWindowTest::writeTone(wav, 1.0);
        ASSERT_TRUE(window->openFile(QString::fromStdString(wav.string()), 0, 0));
        // The view may appear only after events have been processed, so the test waits for it. The
        // fixed wait afterwards keeps the event loop running a little longer before the live
        // options are changed.
        ASSERT_TRUE(ProgramWindowTest::waitFor([this] { return window->activeView() != nullptr; }));
        QTest::qWait(200);
    }

    // The live analyzer record set to a preset's values.
    void useValuesOf(const char* name)
    {
        Options::AnalyzerData& live = engine.getOptions().analyzerData;
        const Options::AnalyzerData& preset = presets.schemas().at(name);
        XmlDocument values("AnalyzerData");
        XmlElement root = values.root();
        preset.writeToElement(root);
        live.readFromElement(root);
    }

    static constexpr const char* kChosen = "Speech";
    static constexpr const char* kOther = "Voice - Broadband";
    AnalyzerDataTable& presets = AnalyzerDataTable::instance();
};

TEST_F(ExportProfileAnalysisPreset, AProfileRefersToThePresetAndApplyingItSelectsIt)
{
    Options::AnalyzerData& live = engine.getOptions().analyzerData;
    // The current name and the live values are set together, so that the record matches its preset
    // exactly before one value is changed.
    presets.setCurrentName(kChosen);
    useValuesOf(kChosen);
    // Five below the preset's own value, so colorMapTop is the one setting that differs and the
    // one the profile should list as a change.
    const double top = presets.schemas().at(kChosen).colorMapTop - 5.0;
    live.colorMapTop = top;

    const QString path
        = ExportProfileWriter::writeExportProfile(QString::fromStdString(temp.file("take.png").string()));
    ASSERT_FALSE(path.isEmpty());
    Profile shot;
    shot.loadFromFile(path.toStdString());
    ASSERT_TRUE(shot.hasDocument());
    const XmlElement root = shot.document()->root();
    EXPECT_TRUE(root.firstChild("AnalyzerData").isNull()) << "the record travels as a reference";
    const XmlElement reference = root.firstChild("AnalyzerDataTable");
    ASSERT_FALSE(reference.isNull());
    EXPECT_EQ(reference.attribute("current").value(), kChosen);
    const XmlElement changes = reference.firstChild("Changes");
    ASSERT_FALSE(changes.isNull());
    EXPECT_TRUE(changes.attribute("colorMapTop")) << "only what differs from the preset";
    // numPointsPerTransform still equals the preset's value, so it must not be listed.
    EXPECT_FALSE(changes.attribute("numPointsPerTransform"));

    // Moving to the other preset first means that the chosen name and its values can only return
    // through the profile.
    presets.setCurrentName(kOther);
    useValuesOf(kOther);
    AppExportProfileApplyHost host;
    const ExportProfileReport report = ExportProfileApply::applyExportProfile(
        shot, QFileInfo(path).absolutePath(), ExportProfileApply::Presentation, host);
    EXPECT_TRUE(report.applied.contains(QStringLiteral("AnalyzerDataTable")))
        << report.skipped.join(" | ").toStdString();
    EXPECT_EQ(presets.currentName(), kChosen);
    // Applying takes the untouched values from the named preset and then lays the listed change
    // over them, so the top is the preset's value less five.
    EXPECT_EQ(live.numPointsPerTransform, presets.schemas().at(kChosen).numPointsPerTransform);
    EXPECT_DOUBLE_EQ(live.colorMapTop, top);
}

TEST_F(ExportProfileAnalysisPreset, AReferenceToAPresetThisBuildLacksKeepsTheListAndTakesTheChanges)
{
    // Another preset is live beforehand, which shows what an unknown name leaves alone, the
    // table's current name, and what it replaces, the record's values.
    presets.setCurrentName(kOther);
    useValuesOf(kOther);
    Options::AnalyzerData& live = engine.getOptions().analyzerData;
    Profile shot;
    shot.loadFromText(R"(<TonalrixSurveyor releaseVersion="7">
        <AnalyzerDataTable current="A preset of a newer build"><Changes colorMapTop="-33.0"/></AnalyzerDataTable>
    </TonalrixSurveyor>)");
    AppExportProfileApplyHost host;
    // The folder is empty because this profile was loaded from text and has no file of its own.
    ExportProfileApply::applyExportProfile(shot, QString(), ExportProfileApply::Presentation, host);
    EXPECT_EQ(presets.currentName(), kOther);
    EXPECT_DOUBLE_EQ(live.colorMapTop, -33.0);
    // Without a preset the record starts from the built-in analysis settings.
    EXPECT_EQ(live.numPointsPerTransform, Options::AnalyzerData().numPointsPerTransform);
}

} // namespace
