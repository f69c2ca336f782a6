/*
 * Checks the analysis options page alone in a window double, inside the real options sheet, and
 * together with the profile table. The page reads the engine's live record when it is built and
 * keeps edits in a working record, which reaches the live one through OnOK(), the apply timer, or
 * a change notice from the window. Tests therefore set up the live record and the sample rate
 * before they call makePage(). The rate in the device options decides the frequencies and times
 * that the page shows, so most expected texts follow from 44100 Hz.
 */
#include "Dialogs/Options/Analysis/AnalyzerInputOptionsDialog.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/SaveSchemaDialogRunner.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives the page a parent that supplies the engine's device options. The two notifications do
// nothing, as tests that need them use the real sheet.
class WindowDouble : public QWidget, public DeviceOptionsDialogParent {
public:
    explicit WindowDouble(DeviceOptionsManager& devices)
        : m_devices(devices)
    {
    }
    DeviceOptionsManager* getDeviceOptions() override { return &m_devices; }
    void applyDeviceOptions(bool, const char*) override { }
    void notifySamplingRateChanged(DeviceOptionsDialogListener*) override { }

private:
    DeviceOptionsManager& m_devices;
};

class AnalyzerPageTest : public ::testing::Test {
protected:
    AnalyzerPageTest()
    {
        // This comes first, since the window and the record below are taken from the engine.
        engine.createImplementation(nullptr, nullptr);
        window = std::make_unique<WindowDouble>(engine.getDeviceOptions());
        engine.getDeviceOptions().inputSamplingRate2 = 44100;
        // The values that the expected texts depend on are set here, so the tests do not rest on
        // the defaults of the record. Fields left out, such as the window function and the lowest
        // frequency, keep their defaults.
        Options::AnalyzerData& live = engine.getOptions().analyzerData;
        live.setNumPointsPerTransform(8192);
        live.setNumPointsPerHDTransform(8192);
        live.setLinkWindowSizes(true);
        live.setWindowSizeType(0);
        live.setUpdatesPerSecond(11.984);
        live.pitchUpdatesPerSecond = 50.0;
    }
    Options::AnalyzerData& live() { return engine.getOptions().analyzerData; }
    AnalyzerInputOptionsDialog& makePage()
    {
        // A second call destroys the page before it, so references from an earlier call must not
        // be used any more.
        page = std::make_unique<AnalyzerInputOptionsDialog>(window.get());
        return *page;
    }
    // Shows the page in its window, so that editors take key input and report visibility.
    void showPage()
    {
        window->show();
        page->show();
        // A failed assertion here leaves just this helper, not the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    AppEngine engine { false, true };
    StringTableQt strings;
    std::unique_ptr<WindowDouble> window;
    // Declared last and so destroyed first, while the window and the engine it works with still
    // exist.
    std::unique_ptr<AnalyzerInputOptionsDialog> page;
};

TEST_F(AnalyzerPageTest, ShowsWhatTheSettingsAmountToAt44100Hz)
{
    AnalyzerInputOptionsDialog& p = makePage();
    // The six sizes double from 256 to 8192 points, and each row shows rate / points: 44100 / 256
    // = 172.3 Hz and 44100 / 8192 = 5.4 Hz.
    ASSERT_EQ(p.m_frequencyResolution->count(), 6);
    EXPECT_EQ(p.m_frequencyResolution->itemText(0), "172.3 Hz");
    EXPECT_EQ(p.m_frequencyResolution->itemText(2), "43.1 Hz");
    EXPECT_EQ(p.m_frequencyResolution->itemText(5), "5.4 Hz");
    EXPECT_EQ(p.m_frequencyResolution->itemData(5, ComboSecondaryTextRole).toString(), "8192 points");
    EXPECT_EQ(p.m_frequencyResolution->currentIndex(), 5);
    EXPECT_EQ(p.m_pointsPerTransform->text(), "(8192 points per transform)");
    // 44100 / 11.984 is about 3680 samples, and 3680 / 44100 = 83.4 ms.
    EXPECT_EQ(p.m_samplesPerBufferCtrl->text(), "11.98 updates / second (83.4 ms, 3680 samples)");
    // 50 updates per second are 882 samples apart. The page shows the next power of two, 1024,
    // which lasts 23.2 ms and matches the 43.1 Hz row.
    EXPECT_EQ(p.m_pitchSamplesPerBufferCtrl->text(), "23.2 ms, 1024 samples");
    ASSERT_EQ(p.m_pitchResolutionCombo->count(), 6);
    EXPECT_EQ(p.m_pitchResolutionCombo->itemText(0), "172.3 Hz min");
    EXPECT_EQ(p.m_pitchResolutionCombo->itemText(5), "5.4 Hz min");
    EXPECT_EQ(p.m_pitchResolutionCombo->currentText(), "43.1 Hz min");
    EXPECT_EQ(p.m_pitchResolutionCombo->currentData().toInt(), 1024);
    // The spectrum combo greys every size below the spectrogram's.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.m_frequencyResolutionHD->itemData(i, ComboHeaderRole).toBool(), i < 5) << i;
}

TEST_F(AnalyzerPageTest, TheWindowFormatConfiguresTheEditors)
{
    AnalyzerInputOptionsDialog& p = makePage();
    showPage();
    // In this format the editor holds milliseconds. Its upper limit is the length of one
    // transform: 8192 / 44100 = 185.76 ms.
    p.m_timeResolutionType->setCurrentIndex(1);
    EXPECT_TRUE(p.m_updatesPerSecondCtrl->isVisible());
    EXPECT_FALSE(p.m_updatesPerSecondCtrl2->isVisible());
    EXPECT_DOUBLE_EQ(p.m_updatesPerSecondCtrl->spinBox()->minimum(), 1.0);
    EXPECT_NEAR(p.m_updatesPerSecondCtrl->spinBox()->maximum(), 185.76, 0.005);
    // This format has no number to edit, as the window follows the transform size: 44100 / 8192 =
    // 5.38 updates per second.
    p.m_timeResolutionType->setCurrentIndex(2);
    EXPECT_FALSE(p.m_updatesPerSecondCtrl->isVisible());
    EXPECT_EQ(p.m_samplesPerBufferCtrl->text(), "5.38 updates / second (185.8 ms, 8192 samples)");
    // Unlinked windows show both editors, their column labels and two summary lines.
    p.m_timeResolutionType->setCurrentIndex(0);
    // The fixture starts with linked windows, so one click unlinks them.
    QTest::mouseClick(p.m_linkTimeWindows, Qt::LeftButton);
    EXPECT_TRUE(p.m_updatesPerSecondCtrl2->isVisible());
    EXPECT_TRUE(p.m_spectrumWindowLabel->isVisible());
    EXPECT_TRUE(p.m_samplesPerBufferCtrl->text().startsWith("Spectrogram: 11.98 updates"));
    EXPECT_TRUE(p.m_samplesPerBufferCtrl->text().contains("\nSpectrum: "));
}

TEST_F(AnalyzerPageTest, SizesAndPitchWindowsEditTheWorkingRecord)
{
    AnalyzerInputOptionsDialog& p = makePage();
    // With the smallest spectrogram size there is no smaller spectrum size left, so no row is
    // greyed.
    p.m_frequencyResolution->setCurrentIndex(0);
    EXPECT_EQ(p.workingRecord().numPointsPerTransform, 256);
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(p.m_frequencyResolutionHD->itemData(i, ComboHeaderRole).toBool()) << i;
    p.m_frequencyResolutionHD->setCurrentIndex(2);
    EXPECT_EQ(p.workingRecord().numPointsPerHDTransform, 1024);
    // A larger spectrogram size raises the spectrum's.
    p.m_frequencyResolution->setCurrentIndex(4);
    // The spectrum was at 1024 and may not be smaller than the spectrogram, so it moves up to 4096
    // with it. The combo has to follow the record.
    EXPECT_EQ(p.workingRecord().numPointsPerHDTransform, 4096);
    EXPECT_EQ(p.m_frequencyResolutionHD->currentIndex(), 4);

    p.m_pitchResolutionCombo->setCurrentIndex(5);
    // The working record stores the choice as a rate, 44100 / 8192 = 5.38 per second, and not as a
    // number of points. The combo must still find its 8192 row again from that rate.
    EXPECT_NEAR(p.workingRecord().pitchUpdatesPerSecond, 44100.0 / 8192.0, 1e-9);
    EXPECT_EQ(p.m_pitchSamplesPerBufferCtrl->text(), "92.9 ms, 4096 samples");
    EXPECT_EQ(p.m_pitchResolutionCombo->currentData().toInt(), 8192);
    // Nothing reached the live record.
    EXPECT_EQ(live().numPointsPerTransform, 8192);
}

TEST_F(AnalyzerPageTest, AnotherSampleRateRebuildsTheDisplays)
{
    AnalyzerInputOptionsDialog& p = makePage();
    // The new rate goes into the device options first, because the page is only told that it
    // changed and not what it is.
    engine.getDeviceOptions().inputSamplingRate2 = 96000;
    p.samplingRateChanged();
    EXPECT_EQ(p.m_frequencyResolution->itemText(0), "375.0 Hz");
    ASSERT_EQ(p.m_pitchResolutionCombo->count(), 6);
    // The pitch rows do not start at 256 points here: 96000 / 512 = 187.5 Hz. The stored 50
    // updates per second are now 1920 samples apart, so the selected row moves from 1024 to 2048.
    EXPECT_EQ(p.m_pitchResolutionCombo->itemText(0), "187.5 Hz min");
    EXPECT_EQ(p.m_pitchResolutionCombo->currentData().toInt(), 2048);
    engine.getDeviceOptions().inputSamplingRate2 = 8000;
    p.samplingRateChanged();
    // 8000 / 8192 = 0.977 Hz, and below 1 Hz the text has two decimals.
    EXPECT_EQ(p.m_frequencyResolution->itemText(5), "0.98 Hz");
}

TEST_F(AnalyzerPageTest, EachControlReachesTheLiveRecordHalfASecondAfterItsEdit)
{
    // Each case pairs an edit with a test on the live record that must fail right after the edit
    // and hold once the timer has fired. Some controls show other units or rows than the record
    // stores: 350 ms becomes 0.35, 40 percent becomes 0.4, and row 3 of the window functions
    // becomes 2. With linked windows, a new window format also reaches the spectrum's window.
    const struct {
        const char* name;
        std::function<void(AnalyzerInputOptionsDialog&)> edit;
        std::function<bool(const Options::AnalyzerData&)> applied;
    } cases[] = {
        { "spectrogram size", [](auto& p) { p.m_frequencyResolution->setCurrentIndex(2); },
            [](const auto& r) {
                // The spectrum keeps its 8192 points, since a smaller spectrogram size does not
                // pull it down.
                return r.numPointsPerTransform == 1024 && r.numPointsPerHDTransform == 8192;
            } },
        { "spectrum size",
            [](auto& p) {
                // The spectrogram size goes down first. While it is 8192, the 2048 row of the
                // spectrum is greyed as too small.
                p.m_frequencyResolution->setCurrentIndex(1);
                p.m_frequencyResolutionHD->setCurrentIndex(3);
            },
            [](const auto& r) {
                return r.numPointsPerTransform == 512 && r.numPointsPerHDTransform == 2048;
            } },
        { "window format", [](auto& p) { p.m_timeResolutionType->setCurrentIndex(2); },
            [](const auto& r) { return r.windowSizeType == 2 && r.spectrumWindow.windowSizeType == 2; } },
        { "updates per second", [](auto& p) { typeInto(p.m_updatesPerSecondCtrl, "25"); },
            [](const auto& r) { return std::abs(r.updatesPerSecond - 25.0) < 1e-9; } },
        { "link", [](auto& p) { QTest::mouseClick(p.m_linkTimeWindows, Qt::LeftButton); },
            [](const auto& r) { return !r.linkWindowSizes; } },
        { "window function", [](auto& p) { p.m_windowFunction->setCurrentIndex(3); },
            [](const auto& r) { return r.windowFunction2 == 2; } },
        { "averaging", [](auto& p) { typeInto(p.m_avgSpectrumPitchDuration, "350"); },
            [](const auto& r) { return std::abs(r.ltasDuration - 0.35) < 1e-9; } },
        { "pitch window", [](auto& p) { p.m_pitchResolutionCombo->setCurrentIndex(0); },
            [](const auto& r) { return std::abs(r.pitchUpdatesPerSecond - 44100.0 / 256.0) < 1e-9; } },
        { "lowest", [](auto& p) { typeInto(p.m_lowestFrequency, "80"); },
            [](const auto& r) { return r.lowestFrequency == 80.0; } },
        { "clarity", [](auto& p) { typeInto(p.m_minimumClarity, "40"); },
            [](const auto& r) { return std::abs(r.minimumClarity - 0.4) < 1e-9; } },
        { "intensity", [](auto& p) { typeInto(p.m_minimumIntensity, "-30"); },
            [](const auto& r) { return r.minimumIntensity == -30.0; } },
        { "prefer harmonic",
            [](auto& p) { QTest::mouseClick(p.m_preferHarmonicFundamental, Qt::LeftButton); },
            [](const auto& r) { return !r.preferHarmonicFundamental; } },
    };
    for (const auto& c : cases) {
        // The record is kept and put back after each case, so every edit starts from the fixture's
        // values.
        const Options::AnalyzerData before = live();
        AnalyzerInputOptionsDialog& p = makePage();
        showPage();
        // Edits are applied by the timer only after this call, as in the settings window.
        p.setLiveApply(true);
        c.edit(p);
        EXPECT_TRUE(p.isModified()) << c.name;
        // Also shows that the start values do not meet the condition already, in which case the
        // check after the wait would prove nothing.
        EXPECT_FALSE(c.applied(live())) << c.name;
        // The 2 s limit leaves room on a slow machine. The wait ends as soon as the page reports
        // that its edit was applied.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p.isModified(); }, 2000)) << c.name;
        EXPECT_TRUE(c.applied(live())) << c.name;
        // The page goes before the record is restored, so it cannot act on the restored values or
        // write to them.
        page.reset();
        live() = before;
    }
}

TEST_F(AnalyzerPageTest, ValuesShownInOtherUnitsAreWrittenBackUnchanged)
{
    // The record holds a fraction and seconds, while the editors show 25 percent and 200 ms.
    // Writing back must divide by the same factors.
    live().minimumClarity = 0.25;
    live().ltasDuration = 0.2;
    AnalyzerInputOptionsDialog& p = makePage();
    EXPECT_EQ(p.m_minimumClarity->spinBox()->value(), 25.0);
    EXPECT_EQ(p.m_avgSpectrumPitchDuration->spinBox()->value(), 200.0);
    p.setLiveApply(true);
    // Marks the page as changed without an edit, since OnOK() writes nothing otherwise. The values
    // then make the round trip through the editors.
    p.SetModified();
    p.OnOK();
    EXPECT_DOUBLE_EQ(live().minimumClarity, 0.25);
    EXPECT_DOUBLE_EQ(live().ltasDuration, 0.2);
}

TEST_F(AnalyzerPageTest, AHighestFrequencyBelowTheLowestExchangesThem)
{
    AnalyzerInputOptionsDialog& p = makePage();
    showPage();
    typeInto(p.m_highestFrequency, "50");
    // The lowest frequency was 65, so the typed 50 for the highest would turn the range around.
    // The two values are exchanged, which leaves 50 to 65 and loses neither.
    EXPECT_EQ(p.m_lowestFrequency->spinBox()->value(), 50.0);
    EXPECT_EQ(p.m_highestFrequency->spinBox()->value(), 65.0);
}

TEST_F(AnalyzerPageTest, OnOKWithoutAnEditChangesNothing)
{
    AnalyzerInputOptionsDialog& p = makePage();
    // With its signals blocked the combo changes without the page hearing of it. The control then
    // differs from the record although the page counts as unmodified.
    p.m_windowFunction->blockSignals(true);
    p.m_windowFunction->setCurrentIndex(0);
    // The live record changes after the page has read it. If OnOK() wrote the page's values
    // regardless, this 0.7 would be lost.
    live().minimumClarity = 0.7;
    p.OnOK();
    // The fixture does not set the window function, so the default is the expected value.
    EXPECT_EQ(live().windowFunction2, Options::AnalyzerData().windowFunction2);
    EXPECT_DOUBLE_EQ(live().minimumClarity, 0.7);
}

// An option change committed by another page must not throw away an edit of
// this page that still waits for its apply timer.
TEST_F(AnalyzerPageTest, APendingEditSurvivesTheWindowsReRead)
{
    QPointer<OptionsSheet> sheet;
    // Index 3 opens the sheet at the analysis page; the cast and the assertion below stop the test
    // if another page stands there.
    OptionsSheet::showSheet(sheet, nullptr, 3);
    auto* p = qobject_cast<AnalyzerInputOptionsDialog*>(sheet->currentPage());
    ASSERT_NE(p, nullptr);
    p->m_frequencyResolution->setCurrentIndex(2);
    ASSERT_TRUE(p->isModified());
    // Stands for a change by another page. The edit is still waiting at this moment, so the sheet
    // has to commit it before the page reads the record again; otherwise the row would jump back
    // to 8192.
    engine.getOptions().notifyOptionsChanged(nullptr);
    EXPECT_EQ(live().numPointsPerTransform, 1024);
    EXPECT_EQ(p->m_frequencyResolution->currentIndex(), 2);
    EXPECT_FALSE(p->isModified());
    // The sheet has no parent to delete it and uses the engine, so it is deleted here, before the
    // fixture ends the engine.
    delete sheet.data();
}

// The window tells the analysis page of a rate change made by another page, but not the page that made it.
TEST_F(AnalyzerPageTest, TheWindowPassesRateChangesToTheOtherPages)
{
    QPointer<OptionsSheet> sheet;
    OptionsSheet::showSheet(sheet, nullptr, 3);
    auto* p = qobject_cast<AnalyzerInputOptionsDialog*>(sheet->currentPage());
    ASSERT_NE(p, nullptr);
    engine.getDeviceOptions().inputSamplingRate2 = 96000;
    // The argument names the page that made the change. That page is skipped, so it keeps the
    // texts for 44100 Hz although the rate is 96000 already.
    sheet->notifySamplingRateChanged(p);
    EXPECT_EQ(p->m_frequencyResolution->itemText(0), "172.3 Hz");
    // With no page named as the origin, the analysis page is told as well and shows 96000 / 256 =
    // 375.0 Hz.
    sheet->notifySamplingRateChanged(nullptr);
    EXPECT_EQ(p->m_frequencyResolution->itemText(0), "375.0 Hz");
    delete sheet.data();
}

// Two built-in analysis profiles, the first current.
constexpr const char* kProfiles = R"(<AnalyzerDataTable current="Singing">
  <CategoryOrder w0="Presets"/>
  <AnalyzerData name="Singing" category="Presets" description="Narrowband" readOnly="true" isDefault="true"
    isVisible="true" lowestFrequency="65.0" highestFrequency="1400.0" minimumClarity="0.25" colorMapTop="-20.0"/>
  <AnalyzerData name="Speech" category="Presets" description="High clarity" readOnly="true" isDefault="true"
    isVisible="true" lowestFrequency="65.0" highestFrequency="400.0" minimumClarity="0.85" colorMapTop="-5.0"/>
</AnalyzerDataTable>)";

// Answers in place of the dialog that asks for a profile name, so no window blocks the test. It
// always accepts with the preset name, overwrites where the request allows it, and keeps the
// request so that tests can see what was asked.
class SaveAnswer : public SaveSchemaDialogRunner {
public:
    Result run(const Request& request) override
    {
        asked = request;
        Result result;
        result.accepted = true;
        result.name = name;
        result.overwrite = request.overwriteAllowed;
        return result;
    }
    Request asked;
    std::string name = "Mine";
};

class AnalyzerProfileRowTest : public AnalyzerPageTest {
protected:
    AnalyzerProfileRowTest()
    {
        // The table is shared by the whole process, and the page reads it when it is built. It
        // must therefore be filled before a test calls makePage().
        EXPECT_TRUE(AnalyzerDataTable::instance().loadFromText(kProfiles));
        // Differs from the -20 and -5 of the two profiles, so a profile that wrongly overwrote
        // this field would show.
        live().colorMapTop = -30.0;
        SaveSchemaDialogRunner::install(&answer);
    }
    ~AnalyzerProfileRowTest() override
    {
        // The installed pointer leads to a member of this fixture, so it is taken out before that
        // member is destroyed. The table gets its old content back for the tests that follow.
        SaveSchemaDialogRunner::install(nullptr);
        AnalyzerDataTable::instance() = m_saved;
    }

    // Compares the end of the text, so anything a row shows ahead of the name does not matter. The
    // result is -1 when no row matches.
    int rowOf(const char* name) const { return page->schemeListCombo->findText(name, Qt::MatchEndsWith); }
    void choose(const char* name)
    {
        const int row = rowOf(name);
        ASSERT_GE(row, 0) << name;
        page->schemeListCombo->setCurrentIndex(row);
        // Qt sends activated() only for a choice by the user, not for setCurrentIndex(), so the
        // signal is sent by hand.
        emit page->schemeListCombo->activated(row);
    }
    void runMenu(const char* text)
    {
        // The first entry with this text is triggered and ends the search. Getting past the loop
        // means that the entry is missing, which fails the test instead of passing silently.
        for (QAction* action : page->m_manageProfileButton->menu()->actions())
            if (action->text() == QLatin1String(text))
                return action->trigger();
        ADD_FAILURE() << "no menu entry " << text;
    }

    // Members are set up before the constructor body runs, so this copy holds the table as it was
    // before the test profiles were loaded.
    AnalyzerDataSchemaManager m_saved { AnalyzerDataTable::instance() };
    SaveAnswer answer;
};

TEST_F(AnalyzerProfileRowTest, TheProfilesShowUnderTheirCategoryWithTheirDescriptions)
{
    AnalyzerInputOptionsDialog& p = makePage();
    EXPECT_EQ(p.schemeListCombo->count(), 3); // the "Presets" header and two profiles
    ASSERT_GE(rowOf("Speech"), 0);
    EXPECT_EQ(p.schemeListCombo->itemData(rowOf("Speech"), ComboSecondaryTextRole).toString(), "High clarity");
    EXPECT_EQ(p.schemeListCombo->currentIndex(), rowOf("Singing"));
    QStringList entries;
    for (QAction* action : p.m_manageProfileButton->menu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, QStringList({ "Reload", "Save", "Rename / Copy", "Delete" }));
}

TEST_F(AnalyzerProfileRowTest, AChosenProfileReachesTheLiveRecordOnlyThroughOK)
{
    AnalyzerInputOptionsDialog& p = makePage();
    p.setLiveApply(true); // edits count only then, as in the settings window
    choose("Speech");
    EXPECT_TRUE(p.isModified());
    EXPECT_DOUBLE_EQ(p.m_highestFrequency->spinBox()->value(), 400.0);
    EXPECT_NE(live().highestFrequency, 400.0);
    // Choosing a profile changes the page only. Both the live record and the table's current
    // profile wait for OnOK().
    EXPECT_EQ(AnalyzerDataTable::instance().currentName(), "Singing");

    p.OnOK();
    EXPECT_DOUBLE_EQ(live().highestFrequency, 400.0);
    EXPECT_DOUBLE_EQ(live().minimumClarity, 0.85);
    EXPECT_DOUBLE_EQ(live().colorMapTop, -30.0) << "a field the page does not show stays";
    EXPECT_EQ(AnalyzerDataTable::instance().currentName(), "Speech");
}

TEST_F(AnalyzerProfileRowTest, ReloadBringsBackTheStoredValuesOverAnEdit)
{
    AnalyzerInputOptionsDialog& p = makePage();
    choose("Speech");
    // The edit moves the editor away from the stored 400, so that Reload has something to bring
    // back. The stored profile must not take the 900 over.
    p.m_highestFrequency->setValue(900.0);
    EXPECT_DOUBLE_EQ(p.m_highestFrequency->spinBox()->value(), 900.0);
    runMenu("Reload");
    EXPECT_DOUBLE_EQ(p.m_highestFrequency->spinBox()->value(), 400.0);
    EXPECT_DOUBLE_EQ(AnalyzerDataTable::instance().schemas().at("Speech").highestFrequency, 400.0);
}

TEST_F(AnalyzerProfileRowTest, SaveStoresTheAppliedValuesUnderANewNameForABuiltInProfile)
{
    // Three values compete here: 1400 in the profile, 1200 in the live record and 700 in the
    // editor. The saved profile must get the 1200 that is in force.
    live().highestFrequency = 1200.0;
    AnalyzerInputOptionsDialog& p = makePage();
    p.m_highestFrequency->setValue(700.0); // not applied: not saved
    runMenu("Save");
    // The current profile is read-only, so it cannot be overwritten, and the request proposes a
    // free name made from its own.
    EXPECT_FALSE(answer.asked.overwriteAllowed);
    EXPECT_EQ(answer.asked.name, "Singing1");
    ASSERT_TRUE(p.manager().schemas().contains("Mine"));
    // The new profile lies in the page's own manager at first, and it is writable although it
    // comes from a read-only one. OnOK() carries it over to the shared table.
    const Options::AnalyzerData& saved = p.manager().schemas().at("Mine");
    EXPECT_DOUBLE_EQ(saved.highestFrequency, 1200.0);
    EXPECT_FALSE(saved.readOnly);
    EXPECT_GE(rowOf("Mine"), 0);
    EXPECT_FALSE(AnalyzerDataTable::instance().schemas().contains("Mine")) << "the table changes on OK";
    p.OnOK();
    EXPECT_TRUE(AnalyzerDataTable::instance().schemas().contains("Mine"));
}

TEST_F(AnalyzerProfileRowTest, WithoutProfilesAWritableDefaultHoldsTheLiveSettings)
{
    // Text without any profiles still loads successfully and leaves the table empty. The page then
    // makes up a profile of its own from the live record, which is why 1100 is set before the page
    // is built.
    ASSERT_TRUE(AnalyzerDataTable::instance().loadFromText("<AnalyzerDataTable/>"));
    live().highestFrequency = 1100.0;
    AnalyzerInputOptionsDialog& p = makePage();
    ASSERT_NE(p.manager().current(), nullptr);
    EXPECT_EQ(p.manager().currentName(), "Default");
    EXPECT_FALSE(p.manager().current()->readOnly);
    EXPECT_DOUBLE_EQ(p.manager().current()->highestFrequency, 1100.0);
    EXPECT_GE(rowOf("Default"), 0);
}

} // namespace
