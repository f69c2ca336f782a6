/*
 * Drives a real ToneGeneratorDialogBase against a fake host that records the calls it gets as
 * strings, so a test can check what was called and in what order. The fixture's open() shows the
 * window and clears that record; the test then edits controls or triggers actions and compares the
 * host's preset, options and calls. Named profiles live in a process-wide
 * ToneGeneratorPresetTable, which is reset before and after a test. Questions and the profiles
 * dialog are modal, so their answer has to be queued before the action that opens them.
 */
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"

#include "../ToneAnalysis.h"
#include "Core/Text/UiTextProvider.h"
#include "FakeToneGeneratorWindowHost.h"
#include "ToneGenerator/Table/FilterParamEditor.h"
#include "ToneGenerator/Window/Fundamental/ToneGeneratorFundamental.h"
#include "ToneGenerator/Window/Modulation/ToneGeneratorModulation.h"
#include "ToneGenerator/Window/Profiles/ToneGeneratorProfiles.h"
#include "ToneGenerator/Window/Resonances/ToneGeneratorResonances.h"
#include "ToneGenerator/Window/ToneGeneratorSettings.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tabs/CustomTabWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// The preset table outlives a test, so it is replaced by an empty one at both ends; otherwise a
// profile added here would show up in the combo of a later test.
class ToneGeneratorDialogBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ToneGeneratorPresetTable::instance() = ToneGeneratorPresetTable(); }
    void TearDown() override
    {
        // The pointer is null if the test has already closed or deleted the window, and deleting
        // null does nothing. The window goes here, while the host it refers to still exists.
        delete window.data();
        ToneGeneratorPresetTable::instance() = ToneGeneratorPresetTable();
    }

    ToneGeneratorDialogBase* open()
    {
        window = new ToneGeneratorDialogBase(host, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // Building and showing the window may already call the host. Dropping those entries lets
        // the tests compare the whole list with what their own actions caused.
        host.calls.clear();
        return window;
    }

    static void addProfile(std::string name, const Options::ToneGeneratorOptions& profile)
    {
        // A fatal assertion needs a void function and leaves only this helper; the calling test
        // goes on after a failure.
        ASSERT_TRUE(ToneGeneratorPresetTable::instance().addSchema(name, profile, true));
    }

    // Selects the combo row of a profile as the user does.
    void choose(const QString& name)
    {
        QComboBox* combo = window->comboBox();
        // Profile rows are indented under their category, so an exact match on the name would miss
        // them. The first row containing the name is taken, so a test's names must not be part of
        // an earlier row.
        const int row = combo->findText(name, Qt::MatchContains);
        ASSERT_GE(row, 0) << name.toStdString();
        combo->setCurrentIndex(row);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit combo->activated(row);
    }

    // Clicks the button with the text in the next modal message box.
    static void answerNextQuestion(const QString& buttonText)
    {
        // The message box blocks its caller in an event loop of its own, and the timer fires
        // inside that loop. This helper must therefore run before the action that asks; if no box
        // is open when the timer fires, the assertion fails.
        QTimer::singleShot(0, [buttonText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                // The button text may carry an ampersand that marks its shortcut key, which the
                // expected text leaves out.
                if (button->text().remove('&') == buttonText) {
                    button->click();
                    return;
                }
            }
            FAIL() << "no button " << buttonText.toStdString();
        });
    }

    FakeToneGeneratorWindowHost host;
    // A guarded pointer, because the window deletes itself when closed; it then turns null instead
    // of dangling.
    QPointer<ToneGeneratorDialogBase> window;
};

// Beside the profile controls the transparency slider keeps a position for each of its values.
TEST_F(ToneGeneratorDialogBaseTest, TheTransparencySliderHasRoomForItsRange)
{
    open();
    window->resize(811, 430);
    // The resize reaches the layout through events, so they must run before the widths below mean
    // anything.
    QCoreApplication::processEvents();
    const QSlider* slider = window->transparencySlider();
    // QSlider fills its own style option in a protected method, so the fields that decide the
    // groove and handle rectangles are set here by hand.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    const QRect groove
        = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const QRect handle
        = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The handle can travel the groove's width less its own. A range of 100 steps thus needs at
    // least 100 pixels of travel, or neighbouring values would share a pixel.
    EXPECT_GE(groove.width() - handle.width(), slider->maximum() - slider->minimum());
    const QCheckBox* box = window->transparencyBox();
    EXPECT_GE(box->width(), box->sizeHint().width());
}

TEST_F(ToneGeneratorDialogBaseTest, IsTheOneOpenInstanceUntilClosed)
{
    open();
    EXPECT_EQ(ToneGeneratorDialogBase::openInstance(), window.data());
    EXPECT_EQ(window->windowTitle(), "Generate Sound");
    window->close();
    QTest::qWait(0);
    // Deletion on close is a deferred event, which ordinary event processing can leave in the
    // queue. Sending it explicitly makes sure the window is gone before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(ToneGeneratorDialogBase::openInstance(), nullptr);
}

TEST_F(ToneGeneratorDialogBaseTest, GenerateAppendsToTheDocumentAndRestoresTheChannelFormat)
{
    host.options.startPlaybackOnGenerate = false;
    host.devices.inputChannelFormat3 = 3;
    host.devices.waveGeneratorSamplingRate2 = 22050; // the settings page gives the preset its rate
    open();
    EXPECT_EQ(window->generateButton()->text(), "Generate");
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    // The whole list is compared, so the order counts too: the running sound stops first, the
    // document is prepared before events run, and playing comes after the insert.
    EXPECT_EQ(host.calls,
        QStringList({ "stop", "prepareDocument", "processEvents", "prepareInsert", "insert", "play" }));
    // The input channel format is 0 while the document is being prepared and is back at the 3 set
    // above once the click has been handled.
    EXPECT_EQ(host.formatSeenByPrepare, 0);
    EXPECT_EQ(host.rateSeenByPrepare, 22050);
    EXPECT_EQ(host.devices.inputChannelFormat3, 3);
}

TEST_F(ToneGeneratorDialogBaseTest, GenerateStopsQuietlyWhenTheDocumentIsNotUsable)
{
    struct Case {
        const char* what;
        std::uintptr_t prepared;
        bool switchDocumentDuringEvents;
        bool insertPreparable;
    };
    // The three cases fail at successive steps: preparing returns document 0, the current document
    // changes from 1 to 2 while events run, or the insert cannot be prepared. In each one the
    // channel format must still come back to 2.
    const Case cases[] = {
        { "no document", 0, false, true },
        { "document switched while events ran", 1, true, true },
        { "recording store fails", 1, false, false },
    };
    for (const Case& c : cases) {
        // Every case gets a fresh host, so neither calls nor a switched document carry over. The
        // dialog is deleted by hand before this host leaves its scope.
        FakeToneGeneratorWindowHost local;
        local.options.startPlaybackOnGenerate = false;
        local.devices.inputChannelFormat3 = 2;
        local.documentToPrepare = c.prepared;
        local.insertPreparable = c.insertPreparable;
        if (c.switchDocumentDuringEvents)
            local.duringEvents = [&local] { local.document = 2; };
        auto* dialog = new ToneGeneratorDialogBase(local, nullptr);
        QTest::mouseClick(dialog->generateButton(), Qt::LeftButton);
        EXPECT_FALSE(local.calls.contains("insert")) << c.what;
        EXPECT_FALSE(local.calls.contains("play")) << c.what;
        EXPECT_EQ(local.devices.inputChannelFormat3, 2) << c.what;
        delete dialog;
    }
}

TEST_F(ToneGeneratorDialogBaseTest, ASecondClickWithinTheGuardIsIgnoredInBothModes)
{
    host.options.startPlaybackOnGenerate = false;
    open();
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    EXPECT_EQ(host.calls.count("insert"), 1);

    QTest::mouseClick(window->livePlaybackBox(), Qt::LeftButton);
    ASSERT_TRUE(host.options.startPlaybackOnGenerate);
    // The guard from the earlier click must have run out, or the first live click would be
    // swallowed as well.
    QTest::qWait(350);
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    // In live mode an unguarded second click would act as Stop. One start and a tone that is still
    // running show that it was ignored.
    EXPECT_EQ(host.calls.count("startTone(2)"), 1);
    EXPECT_TRUE(window->isLiveRunning());
}

TEST_F(ToneGeneratorDialogBaseTest, LiveStartAndStopFollowTheRecording)
{
    host.options.startPlaybackOnGenerate = true;
    open();
    QPushButton* button = window->generateButton();
    EXPECT_EQ(button->text(), "Start");
    EXPECT_TRUE(button->isDefault());

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({ "useInput", "startTone(2)" }));
    EXPECT_EQ(button->text(), "Stop");
    EXPECT_FALSE(button->isDefault());

    // The main window's stop command ends the recording.
    window->recordingStatusChanged(false);
    // The button follows the reported status without a click: it reads Start again and is once
    // more the default button.
    EXPECT_EQ(button->text(), "Start");
    EXPECT_TRUE(button->isDefault());

    QTest::qWait(350);
    QTest::mouseClick(button, Qt::LeftButton);
    // Start and Stop share one button and one guard, so the click that stops must also wait until
    // the guard of the starting click is over.
    QTest::qWait(350);
    host.calls.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({ "stop" }));
    EXPECT_EQ(button->text(), "Start");
}

TEST_F(ToneGeneratorDialogBaseTest, DurationEditsReachThePresetAndTheGenerator)
{
    open();
    window->durationEditor()->spinBox()->setValue(0);
    EXPECT_EQ(host.preset.duration, 0.0);
    EXPECT_TRUE(host.calls.contains("update(0,0)"));
    // The editor clamps 90 to its maximum of 60, and the clamped value is what the preset
    // receives. The 0 above is accepted as it is.
    window->durationEditor()->spinBox()->setValue(90);
    EXPECT_EQ(host.preset.duration, 60.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ANewDurationLaysThePathOutAgain)
{
    FakePathTimeline* timeline = nullptr;
    // The factory has to be in place before open(), since the window asks for its timeline while
    // it is being built. The captured pointer then gives access to the layout counter.
    host.makeTimeline = [&timeline](QWidget* parent) { return timeline = new FakePathTimeline(parent); };
    open();
    ASSERT_NE(timeline, nullptr);
    // Opening may already have laid the path out, so the edit is measured against this count and
    // must add exactly one.
    const int before = timeline->layouts;
    window->durationEditor()->spinBox()->setValue(7);
    EXPECT_EQ(host.preset.duration, 7.0);
    EXPECT_EQ(timeline->layouts, before + 1);
}

TEST_F(ToneGeneratorDialogBaseTest, OpensOpaqueAndBecomesTransparentOnTheFirstChange)
{
    host.options.enableSoundGeneratorTransparency = true;
    host.options.soundGeneratorTransparency = 50;
    open();
    // Transparency is enabled at 50 in the options, yet the window starts fully opaque; the stored
    // value takes effect with the first change.
    EXPECT_EQ(window->windowOpacity(), 1.0);
    window->transparencySlider()->setValue(65);
    EXPECT_EQ(host.options.soundGeneratorTransparency, 65);
    // The slider holds the transparency in percent, so 65 gives an opacity of 1 - 65 / 100 = 0.35.
    // The tolerance allows for the rounding of the stored opacity.
    EXPECT_NEAR(window->windowOpacity(), 0.35, 0.01);
    QTest::mouseClick(window->transparencyBox(), Qt::LeftButton);
    EXPECT_FALSE(host.options.enableSoundGeneratorTransparency);
    EXPECT_EQ(window->windowOpacity(), 1.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ChoosingAProfileLoadsItIntoThePreset)
{
    Options::ToneGeneratorOptions profile;
    profile.fundamentalFrom = 330.0;
    profile.duration = 7.0;
    profile.description = "Bright";
    addProfile("Bright tone", profile);
    open();
    // With no profile loaded there is nothing to reload.
    EXPECT_FALSE(window->reloadAction()->isEnabled());

    choose("Bright tone");
    EXPECT_EQ(host.preset.fundamentalFrom, 330.0);
    EXPECT_EQ(host.preset.duration, 7.0);
    EXPECT_EQ(window->durationEditor()->spinBox()->value(), 7.0);
    EXPECT_TRUE(window->isProfileLoaded());
    EXPECT_TRUE(window->reloadAction()->isEnabled());
    EXPECT_EQ(window->reloadAction()->text(), "Reload \"Bright tone\"");
    EXPECT_TRUE(window->renameCopyAction()->isEnabled());
    EXPECT_TRUE(window->deleteAction()->isEnabled());

    // Edits outlive until the same profile is chosen again.
    host.preset.fundamentalFrom = 100.0;
    // The row is already current, so setCurrentIndex changes nothing here. The activated signal
    // alone has to load the profile again and replace the edited 100 with 330.
    choose("Bright tone");
    EXPECT_EQ(host.preset.fundamentalFrom, 330.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ResonanceQuestionDecidesWhatALoadTakes)
{
    Options::ToneGeneratorOptions profile;
    profile.applyFormantFilter = true;
    profile.fundamentalFrom = 440.0;
    addProfile("Formants", profile);

    struct Case {
        const char* answer;
        bool loaded;
    };
    // Cancel loads nothing, Keep current takes the profile but leaves the resonances alone, and
    // Load from profile takes both. Only the last one reports toneChanged to the host.
    const Case cases[] = { { "Cancel", false }, { "Keep current", true }, { "Load from profile", true } };
    for (const Case& c : cases) {
        // The question comes up here because both the preset and the profile apply resonances. The
        // previous round may have loaded 440, so both fields are set again.
        host.preset.applyFormantFilter = true;
        host.preset.fundamentalFrom = 110.0;
        open();
        answerNextQuestion(c.answer);
        choose("Formants");
        EXPECT_EQ(host.preset.fundamentalFrom, c.loaded ? 440.0 : 110.0) << c.answer;
        EXPECT_EQ(window->isProfileLoaded(), c.loaded) << c.answer;
        EXPECT_EQ(host.calls.contains("toneChanged"), QString(c.answer) == "Load from profile") << c.answer;
        // After a cancel the combo goes back to its first row, as no profile was loaded before.
        if (!c.loaded)
            EXPECT_EQ(window->comboBox()->currentIndex(), 0) << c.answer;
        // The next round needs a window without a loaded profile, so this one is deleted instead
        // of reused.
        delete window.data();
    }
}

// Cancelling the question undoes the choice: Reload brings back the profile loaded before, or
// nothing, never the one whose loading was cancelled.
TEST_F(ToneGeneratorDialogBaseTest, ACancelledLoadIsNotReloaded)
{
    Options::ToneGeneratorOptions first;
    first.applyFormantFilter = true;
    first.fundamentalFrom = 220.0;
    addProfile("First formants", first);
    Options::ToneGeneratorOptions second = first;
    second.fundamentalFrom = 440.0;
    addProfile("Second formants", second);
    // With resonances off in the preset the first load asks nothing. It turns them on, so the
    // second load does ask.
    host.preset.applyFormantFilter = false;
    open();
    choose("First formants");
    ASSERT_EQ(host.preset.fundamentalFrom, 220.0);
    // A value that belongs to neither profile: 220 or 440 in the checks below would reveal a load
    // that should not have happened.
    host.preset.fundamentalFrom = 110.0;

    answerNextQuestion("Cancel");
    choose("Second formants");
    EXPECT_EQ(host.preset.fundamentalFrom, 110.0);
    EXPECT_EQ(window->reloadAction()->text(), "Reload \"First formants\"");
    // Reload asks nothing and loads nothing.
    bool asked = false;
    // No box is expected here. If one does open, it is rejected and noted, so the test fails
    // instead of hanging in the modal loop.
    QTimer::singleShot(0, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->reject();
        }
    });
    window->reloadAction()->trigger();
    // Without a box the timer has not fired yet. It must do so before the function returns,
    // because it refers to the local flag.
    QApplication::processEvents();
    EXPECT_FALSE(asked);
    EXPECT_EQ(host.preset.fundamentalFrom, 110.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ReadOnlyProfilesCannotBeDeleted)
{
    addProfile("Mine", Options::ToneGeneratorOptions());
    open();
    choose("Mine");
    ASSERT_TRUE(window->readOnlyAction()->isEnabled());
    // The action writes to the shared table, not just to the window, and takes the delete action
    // away from the loaded profile at once.
    window->readOnlyAction()->trigger();
    EXPECT_TRUE(ToneGeneratorPresetTable::instance().schemas().at("Mine").readOnly);
    EXPECT_FALSE(window->deleteAction()->isEnabled());
}

TEST_F(ToneGeneratorDialogBaseTest, TheProfilesDialogChoiceBecomesTheLoadedProfile)
{
    addProfile("Alpha", Options::ToneGeneratorOptions());
    Options::ToneGeneratorOptions beta;
    beta.fundamentalFrom = 550.0;
    addProfile("Beta", beta);
    open();
    // The import and export action blocks while its dialog is open, so selecting Beta and closing
    // are queued first. The window reads the selection after the dialog has closed.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<ToneGeneratorProfiles*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->treeLoader().setSelectedSchemaNames({ "Beta" });
        dialog->close();
    });
    window->importExportAction()->trigger();
    EXPECT_TRUE(window->isProfileLoaded());
    EXPECT_EQ(window->reloadAction()->text(), "Reload \"Beta\"");
    EXPECT_EQ(host.preset.fundamentalFrom, 110.0) << "the chosen profile is not loaded into the preset";
    // Choosing in the dialog only sets what Reload refers to. This step is the one that copies
    // Beta's 550 into the preset.
    window->reloadAction()->trigger();
    EXPECT_EQ(host.preset.fundamentalFrom, 550.0);
}

// Told of a change of the user-interface language, the combo shows the built-in profiles and
// their categories in the new language, with the loaded profile still chosen.
TEST_F(ToneGeneratorDialogBaseTest, ALanguageChangeShowsTheProfilesInTheNewLanguage)
{
    ASSERT_TRUE(ToneGeneratorPresetTable::instance().loadFromText(R"(<ToneGeneratorOptionsTable>
        <ToneGeneratorOptions name="01 Sine Wave" category="Basic Waveforms" readOnly="true" isDefault="true"/>
        <ToneGeneratorOptions name="Vowel" category="Singing" readOnly="true" isDefault="true"/>
        </ToneGeneratorOptionsTable>)"));
    open();
    choose("Vowel");
    ASSERT_TRUE(window->isProfileLoaded());

    // Stands in for the interface language: names found in the map are translated, and others come
    // back unchanged.
    class German : public UiTextProvider {
    public:
        QString getString(int) const override { return QString(); }
        std::string translateContentName(const std::string& text) const override
        {
            static const std::map<std::string, std::string> names { { "Vowel", "Vokal" },
                { "Singing", "Gesang" }, { "01 Sine Wave", "01 Sinuswelle" },
                { "Basic Waveforms", "Grundwellenformen" } };
            const auto found = names.find(text);
            return found == names.end() ? text : found->second;
        }
    } german;
    // The provider is a local object, so it must be uninstalled before it goes out of scope. It is
    // needed while the language change runs, as the combo is filled with translated names then.
    UiTextProvider::install(&german);
    host.languageChange.run();
    UiTextProvider::install(nullptr);

    QStringList rows;
    for (int row = 0; row < window->comboBox()->count(); ++row)
        rows << window->comboBox()->itemText(row);
    // Category rows stand above their indented profiles. The order follows the translated names:
    // Gesang comes before Grundwellenformen, although Basic Waveforms would come before Singing.
    EXPECT_EQ(rows.join(u'|').toStdString(), "Gesang|  Vokal|Grundwellenformen|  01 Sinuswelle");
    EXPECT_EQ(window->comboBox()->currentText().toStdString(), "  Vokal");
    EXPECT_TRUE(window->isProfileLoaded());
}

TEST_F(ToneGeneratorDialogBaseTest, ApplyResonancesOffClearsTheDocumentRulers)
{
    open();
    // Set directly in the preset, so the call below has something to turn off and no earlier host
    // call gets into the list.
    host.preset.applyFormantFilter = true;
    window->onApplyResonancesToggled(false);
    EXPECT_FALSE(host.preset.applyFormantFilter);
    EXPECT_EQ(host.calls, QStringList({ "update(0,0)", "clearRulers" }));
}

TEST_F(ToneGeneratorDialogBaseTest, HelpOpensTheCurrentTabsTopic)
{
    open();
    auto* help = window->findChild<QPushButton*>("m_helpButtonWin");
    ASSERT_NE(help, nullptr);
    const std::pair<QWidget*, QString> cases[] = {
        { window->fundamentalPage(), "help:sound-generator-fundamental" },
        { window->modulationPage(), "help:sound-generator-modulation#sg-modulation-irregularity" },
        { window->resonancesPage(), "help:sound-generator-resonances" },
        { window->settingsPage(), "help:sound-generator-settings" },
    };
    // The modulation page's topic depends on the selected tree item: node 13 adds the anchor for
    // irregularity after the number sign. The selection is made once and must survive the tab
    // changes.
    window->modulationPage()->tree()->setCurrentItem(window->modulationPage()->itemOfNode(13));
    for (const auto& [page, topic] : cases) {
        host.calls.clear();
        window->tabWidget()->setCurrentWidget(page);
        QTest::mouseClick(help, Qt::LeftButton);
        EXPECT_EQ(host.calls, QStringList({ topic }));
    }
}

// Each page's edit reaches the preset and the running generator; frequency
// edits update only the frequencies.
TEST_F(ToneGeneratorDialogBaseTest, PageEditsReachThePresetAndTheGenerator)
{
    // One row describes a control: how to change it, how to see the change in the preset, and
    // which update the host must have received.
    struct Case {
        const char* what;
        std::function<void(ToneGeneratorDialogBase&)> edit;
        std::function<bool(const Options::ToneGeneratorOptions&)> stored;
        QString update;
    };
    const Case cases[] = {
        { "waveform",
            [](ToneGeneratorDialogBase& w) {
                w.fundamentalPage()->findChild<QComboBox*>("m_waveformTypeCombo")->setCurrentIndex(1);
            },
            [](const Options::ToneGeneratorOptions& p) { return p.waveformType == 1; }, "update(0,0)" },
        { "start frequency",
            [](ToneGeneratorDialogBase& w) {
                auto* field = w.fundamentalPage()->findChild<NumericEditWidget*>("m_editSpinScaleMin");
                field->spinBox()->setValue(330.0);
                emit field->valueChanged(330.0);
            },
            [](const Options::ToneGeneratorOptions& p) { return std::abs(p.fundamentalFrom - 330.0) < 0.01; },
            "update(1,0)" },
        { "modifier check box",
            [](ToneGeneratorDialogBase& w) {
                w.modulationPage()->itemOfNode(13)->setCheckState(0, Qt::Checked);
            },
            [](const Options::ToneGeneratorOptions& p) { return p.isModifierEnabled(13); }, "update(0,0)" },
        { "formant model",
            [](ToneGeneratorDialogBase& w) {
                QComboBox* model = w.resonancesPage()->filterEditor()->modelCombo();
                // The entry is looked up by its stored model value, so the test does not depend on
                // the order of the combo's rows.
                model->setCurrentIndex(model->findData(int(Options::ToneGeneratorOptions::CosModel)));
            },
            [](const Options::ToneGeneratorOptions& p) {
                return p.formantModelType == Options::ToneGeneratorOptions::CosModel;
            },
            "update(0,0)" },
    };
    for (const Case& c : cases) {
        // The host is shared by the rows, so the preset starts from its defaults again. This has
        // to happen before open(), because the pages are filled from it.
        host.preset = Options::ToneGeneratorOptions();
        host.preset.defaultNode.filters.resize(2); // the table shows its model row with rows only
        open();
        c.edit(*window);
        EXPECT_TRUE(c.stored(host.preset)) << c.what;
        EXPECT_TRUE(host.calls.contains(c.update)) << c.what << " " << host.calls.join(' ').toStdString();
        delete window.data();
    }
}

TEST_F(ToneGeneratorDialogBaseTest, DrawnHarmonicsUpdateTheGeneratorWithoutAStore)
{
    open();
    auto* breath = window->fundamentalPage()->findChild<NumericEditWidget*>("m_editSpinBreathiness");
    // This change is a probe: it sits in the control but not in the preset. If the harmonics
    // signal stored the whole page, breathiness would become 40 instead of staying 0.
    breath->setValue(40.0);
    emit window->fundamentalPage()->hasChangedHarmonics();
    EXPECT_EQ(host.calls, QStringList({ "update(0,0)" }));
    EXPECT_EQ(host.preset.breathiness, 0.0) << "the other controls are not stored";
}

TEST_F(ToneGeneratorDialogBaseTest, ResonancesAppliedActionAndBoxStayInStep)
{
    open();
    QAction* applied = window->fundamentalPage()->resonancesAppliedAction();
    QCheckBox* box = window->resonancesPage()->applyResonancesBox();
    // The menu action and the check box on the resonances page show the same setting. It is
    // changed from the action first and from the box afterwards, and the preset has to follow both
    // times.
    applied->trigger();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(host.preset.applyFormantFilter);
    box->setChecked(false);
    EXPECT_FALSE(applied->isChecked());
    EXPECT_FALSE(host.preset.applyFormantFilter);
    EXPECT_TRUE(host.calls.contains("clearRulers"));
}

TEST_F(ToneGeneratorDialogBaseTest, LivePlaybackDisablesSlidersPerNote)
{
    host.options.startPlaybackOnGenerate = false;
    open();
    QCheckBox* sliders = window->fundamentalPage()->addSlidersBox();
    EXPECT_TRUE(sliders->isEnabled());
    // Switching live playback on must disable the box at once, without reopening the window.
    QTest::mouseClick(window->livePlaybackBox(), Qt::LeftButton);
    EXPECT_FALSE(sliders->isEnabled());
}

TEST_F(ToneGeneratorDialogBaseTest, LoadingAProfileShowsItOnThePages)
{
    Options::ToneGeneratorOptions profile;
    profile.waveformType = Options::ToneGeneratorOptions::WhiteNoise;
    profile.magnitudeType = 2;
    addProfile("Noise", profile);
    open();
    choose("Noise");
    EXPECT_EQ(window->fundamentalPage()->findChild<QComboBox*>("m_waveformTypeCombo")->currentIndex(), 1);
    EXPECT_TRUE(window->modulationPage()->findChild<QAbstractButton*>("m_dontNormalizeButton")->isChecked());
    // Filling the pages changes their controls, which could look like edits by the user. A
    // frequency update in the list would mean that such a change had been written back.
    EXPECT_FALSE(host.calls.contains("update(1,0)")) << "reloading the pages writes nothing back";
}

TEST_F(ToneGeneratorDialogBaseTest, HidingTheWindowClearsTheGeneratorNoteSwitchingTabsDoesNot)
{
    open();
    ASSERT_FALSE(host.generatorNotes.empty());
    // The last reported note is remembered, since changing tabs must leave it as it is, whereas
    // hiding the window reports 0, meaning no note.
    const int note = host.generatorNotes.back();
    EXPECT_GT(note, 0);
    window->tabWidget()->setCurrentWidget(window->modulationPage());
    EXPECT_EQ(host.generatorNotes.back(), note);
    window->hide();
    EXPECT_EQ(host.generatorNotes.back(), 0);
}

// What the window stores is what the generator sounds.
TEST_F(ToneGeneratorDialogBaseTest, TheStoredStartFrequencyIsThePitchRendered)
{
    open();
    auto* field = window->fundamentalPage()->findChild<NumericEditWidget*>("m_editSpinScaleMin");
    field->spinBox()->setValue(247.0);
    emit field->valueChanged(247.0);
    // Written straight to the preset, so only the start frequency passes through the window on its
    // way to the renderer.
    host.preset.duration = 0.5;
    const std::vector<float> sound = ToneTest::renderPreset(host.preset);
    // The tolerance is one cent, a hundredth of a semitone, which at 247 Hz is about 0.14 Hz.
    EXPECT_NEAR(ToneTest::cents(ToneTest::pitchAt(sound, 8000, host.preset.sampleRate), 247.0), 0.0, 1.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ClosingStoresThePagesAndTheGeometry)
{
    open();
    // With its signals blocked the combo changes without telling the page. The preset can
    // therefore get the 11025 of the first row only when the window closes and stores its pages.
    window->settingsPage()->sampleRateCombo()->blockSignals(true);
    window->settingsPage()->sampleRateCombo()->setCurrentIndex(0);
    window->settingsPage()->sampleRateCombo()->blockSignals(false);
    window->close();
    EXPECT_EQ(host.preset.sampleRate, 11025.0);
    EXPECT_FALSE(QSettings().value("ToneGeneratorDialogBase/geometry").toByteArray().isEmpty());
}

} // namespace
