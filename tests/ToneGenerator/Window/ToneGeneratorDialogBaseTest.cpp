#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"

#include "FakeToneGeneratorWindowHost.h"
#include "ToneGenerator/Window/Profiles/ToneGeneratorProfiles.h"
#include "ToneGenerator/Window/ToneGeneratorSettings.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Tabs/CustomTabWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToneGeneratorDialogBaseTest : public ::testing::Test {
protected:
    void SetUp() override { ToneGeneratorPresetTable::instance() = ToneGeneratorPresetTable(); }
    void TearDown() override
    {
        delete window.data();
        ToneGeneratorPresetTable::instance() = ToneGeneratorPresetTable();
    }

    ToneGeneratorDialogBase* open()
    {
        window = new ToneGeneratorDialogBase(host, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        host.calls.clear();
        return window;
    }

    static void addProfile(std::string name, const Options::ToneGeneratorOptions& profile)
    {
        ASSERT_TRUE(ToneGeneratorPresetTable::instance().addSchema(name, profile, true));
    }

    // Selects the combo row of a profile as the user does.
    void choose(const QString& name)
    {
        QComboBox* combo = window->comboBox();
        const int row = combo->findText(name, Qt::MatchContains);
        ASSERT_GE(row, 0) << name.toStdString();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }

    // Clicks the button with the text in the next modal message box.
    static void answerNextQuestion(const QString& buttonText)
    {
        QTimer::singleShot(0, [buttonText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text().remove('&') == buttonText) {
                    button->click();
                    return;
                }
            }
            FAIL() << "no button " << buttonText.toStdString();
        });
    }

    FakeToneGeneratorWindowHost host;
    QPointer<ToneGeneratorDialogBase> window;
};

TEST_F(ToneGeneratorDialogBaseTest, IsTheOneOpenInstanceUntilClosed)
{
    open();
    EXPECT_EQ(ToneGeneratorDialogBase::openInstance(), window.data());
    EXPECT_EQ(window->windowTitle(), "Generate Sound");
    window->close();
    QTest::qWait(0);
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
    EXPECT_EQ(host.calls,
        QStringList({ "stop", "prepareDocument", "processEvents", "prepareInsert", "insert", "play" }));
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
    const Case cases[] = {
        { "no document", 0, false, true },
        { "document switched while events ran", 1, true, true },
        { "recording store fails", 1, false, false },
    };
    for (const Case& c : cases) {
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
    QTest::qWait(350);
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
    QTest::mouseClick(window->generateButton(), Qt::LeftButton);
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
    EXPECT_EQ(button->text(), "Start");
    EXPECT_TRUE(button->isDefault());

    QTest::qWait(350);
    QTest::mouseClick(button, Qt::LeftButton);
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
    window->durationEditor()->spinBox()->setValue(90);
    EXPECT_EQ(host.preset.duration, 60.0);
}

TEST_F(ToneGeneratorDialogBaseTest, OpensOpaqueAndBecomesTransparentOnTheFirstChange)
{
    host.options.enableSoundGeneratorTransparency = true;
    host.options.soundGeneratorTransparency = 50;
    open();
    EXPECT_EQ(window->windowOpacity(), 1.0);
    window->transparencySlider()->setValue(65);
    EXPECT_EQ(host.options.soundGeneratorTransparency, 65);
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
    const Case cases[] = { { "Cancel", false }, { "Keep current", true }, { "Load from profile", true } };
    for (const Case& c : cases) {
        host.preset.applyFormantFilter = true;
        host.preset.fundamentalFrom = 110.0;
        open();
        answerNextQuestion(c.answer);
        choose("Formants");
        EXPECT_EQ(host.preset.fundamentalFrom, c.loaded ? 440.0 : 110.0) << c.answer;
        EXPECT_EQ(window->isProfileLoaded(), c.loaded) << c.answer;
        EXPECT_EQ(host.calls.contains("toneChanged"), QString(c.answer) == "Load from profile") << c.answer;
        if (!c.loaded)
            EXPECT_EQ(window->comboBox()->currentIndex(), 0) << c.answer;
        delete window.data();
    }
}

TEST_F(ToneGeneratorDialogBaseTest, ReadOnlyProfilesCannotBeDeleted)
{
    addProfile("Mine", Options::ToneGeneratorOptions());
    open();
    choose("Mine");
    ASSERT_TRUE(window->readOnlyAction()->isEnabled());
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
    window->reloadAction()->trigger();
    EXPECT_EQ(host.preset.fundamentalFrom, 550.0);
}

TEST_F(ToneGeneratorDialogBaseTest, ApplyResonancesOffClearsTheDocumentRulers)
{
    open();
    host.preset.applyFormantFilter = true;
    window->onApplyResonancesToggled(false);
    EXPECT_FALSE(host.preset.applyFormantFilter);
    EXPECT_EQ(host.calls, QStringList({ "update(0,0)", "clearRulers" }));
}

TEST_F(ToneGeneratorDialogBaseTest, HelpOpensTheCurrentTabsTopic)
{
    open();
    window->tabWidget()->setCurrentWidget(window->settingsPage());
    auto* help = window->findChild<QPushButton*>("m_helpButtonWin");
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({ "help:sound-generator-settings" }));
}

TEST_F(ToneGeneratorDialogBaseTest, ClosingStoresThePagesAndTheGeometry)
{
    open();
    window->settingsPage()->sampleRateCombo()->blockSignals(true);
    window->settingsPage()->sampleRateCombo()->setCurrentIndex(0);
    window->settingsPage()->sampleRateCombo()->blockSignals(false);
    window->close();
    EXPECT_EQ(host.preset.sampleRate, 11025.0);
    EXPECT_FALSE(QSettings().value("ToneGeneratorDialogBase/geometry").toByteArray().isEmpty());
}

} // namespace
