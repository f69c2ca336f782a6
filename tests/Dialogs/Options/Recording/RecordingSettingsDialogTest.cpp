/*
 * Checks the recording page against a device manager filled with made-up devices and formats.
 * Choices in the lists go straight to the device manager and update what depends on them, such as
 * the first channel list, the free space text and the other pages' sampling rate. The temp folder
 * is handled with more care: typing stores nothing, and finishing the edit or leaving the page
 * first checks that the folder exists. Questions, warnings and the folder chooser are replaced by
 * functions, so no test stops at a dialog.
 */
#include "Dialogs/Options/Recording/RecordingSettingsDialog.h"

#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceInfoRtAudio.h"
#include "Audio/Devices/DeviceInfoSoundGenerator.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Files/Paths.h"
#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Devices/DevicePagesHostDouble.h"
#include "Dialogs/Options/Recording/FreeSpaceText.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogParent.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "TestSupport/TempDir.h"
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Sliders/LevelMeterSlider.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cast comes before the shift and keeps the arithmetic in 64 bits; 5 * kGiB would not fit into
// 32.
constexpr int64_t kGiB = int64_t(1) << 30;
constexpr int64_t kMiB = int64_t(1) << 20;

// The settings window as the page sees it: it stores an existing temp folder as the real one does.
class WindowDouble : public QWidget, public DeviceOptionsDialogParent {
public:
    explicit WindowDouble(DeviceOptionsManager& devices)
        : m_devices(devices)
    {
    }
    DeviceOptionsManager* getDeviceOptions() override { return &m_devices; }
    // A null folder leaves the stored one as it is, so an apply can concern the device settings
    // alone. The restart flag is kept for the tests to read.
    void applyDeviceOptions(bool restart, const char* tempFolder) override
    {
        ++applies;
        lastRestart = restart;
        if (tempFolder)
            m_devices.setRecordingTempFolder(tempFolder);
    }
    void notifySamplingRateChanged(DeviceOptionsDialogListener* sender) override
    {
        // The sender is kept so that a test can check that the page names itself as the source of
        // the change.
        rateNoticeSenders.push_back(sender);
    }
    int applies = 0;
    bool lastRestart = false;
    std::vector<DeviceOptionsDialogListener*> rateNoticeSenders;

private:
    DeviceOptionsManager& m_devices;
};

// The number of inputs is what the tests vary, since the choice of first channels depends on it.
std::unique_ptr<DeviceInfo> rtAudioDevice(const QString& name, unsigned inputs)
{
    RtAudio::DeviceInfo info;
    info.inputChannels = inputs;
    info.preferredSampleRate = 48000;
    return std::make_unique<DeviceInfoRtAudio>(name, 0, 7, info);
}

std::unique_ptr<DeviceInfo> portAudioDevice(const QString& name)
{
    return std::make_unique<DeviceInfoPortAudio>(name, 8, 48000, 0);
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The host and the temporary folder are members and exist before the constructor body runs, so the
// body can already use both. The engine comes from the base class and outlives the window that
// refers to its device manager.
class RecordingPageTest : public LivePageTest<RecordingSettingsDialog> {
protected:
    RecordingPageTest()
    {
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        // The defaults are 44100 Hz, mono and 16 bit, which makes 44100 * 1 * 2 = 88200 bytes per
        // second. The free space texts expected below build on this rate and on 1 GiB of free
        // space.
        devices.inputSamplingRate2 = 44100;
        devices.inputChannelFormat3 = 0;
        devices.inputBitDepthType = 0;
        devices.setValidFormats({ 44100, 48000, 96000 }, { 0, 1, 2, 3 }, { 0, 1, 2 });
        // The stored folder exists and ends in a slash, the form in which the page keeps its
        // folders.
        devices.recordingTempFolder = IO::withTrailingSlash(dir.path().string());
        window = std::make_unique<WindowDouble>(devices);
        host.freeBytes = kGiB;
    }
    DeviceOptionsManager& devices() { return engine.getDeviceOptions(); }
    // Takes over the devices in the list. The selection is set last, because the index refers to
    // the new list.
    void setInputs(std::vector<std::unique_ptr<DeviceInfo>> list, int selected)
    {
        DeviceOptionsManager::DeviceList inputs;
        for (auto& device : list)
            inputs.push_back(std::move(device));
        devices().setInputDevices(std::move(inputs));
        devices().setSelectedInputIndex(selected);
    }
    RecordingSettingsDialog& makePage()
    {
        RecordingSettingsDialog& made = LivePageTest::makePage(window.get());
        // Both functions capture the fixture and not a copy of its state, so a test can change the
        // answer after the page is made and still have it used.
        made.askYesNo = [this](const QString& question) {
            questions << question;
            return answer;
        };
        made.warn = [this](const QString&, const QString& text) { warnings << text; };
        return made;
    }
    // Adds the trailing slash, so that the result can be compared directly with the page's text
    // and with the stored folder.
    QString folderOf(const std::filesystem::path& path) const
    {
        return QString::fromStdString(IO::withTrailingSlash(path.string()));
    }

    DevicePagesHostDouble host;
    TestSupport::TempDir dir;
    std::unique_ptr<WindowDouble> window;
    QStringList questions;
    QStringList warnings;
    bool answer = true;
};

TEST(FreeSpaceText, GivesSpaceAndRecordingTime)
{
    // The second number is in bytes per second. 1 GiB / 88200 is about 12173 seconds, or 202 full
    // minutes, which makes 3 hours and 22 minutes. Minutes are cut off, not rounded: 50 MiB last
    // 594 seconds and count as 9 minutes. A negative size or a zero rate gives an empty text,
    // since no time can be worked out from them.
    const struct {
        int64_t bytes;
        uint32_t rate;
        const char* text;
    } cases[] = {
        // Exactly 1 GiB is not more than 1 GB, so it counts in MB.
        { kGiB, 88200, "1024.0 MB remaining (3 hours and 22 minutes)" },
        { 500 * kMiB, 88200, "500.0 MB remaining (1 hour and 39 minutes)" },
        { 5 * kGiB, 192000, "5.0 GB remaining (7 hours and 46 minutes)" },
        { 50 * kMiB, 88200, "50.0 MB remaining (9 minutes)" },
        // 120 minutes are still said in the one-hour form; 121 switch to hours.
        { int64_t(120) * 60 * 1000, 1000, "6.9 MB remaining (1 hour and 60 minutes)" },
        { int64_t(121) * 60 * 1000, 1000, "6.9 MB remaining (2 hours and 1 minutes)" },
        { -1, 88200, "" },
        { kGiB, 0, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFreeSpaceText(c.bytes, c.rate).toStdString(), c.text) << c.bytes << " " << c.rate;
}

TEST_F(RecordingPageTest, FirstChannelListFollowsTheDeviceAndFormat)
{
    // A device with n inputs offers n - channels + 1 starts, so four inputs give three pairs in
    // stereo and four single channels in mono. A stored start beyond the last entry falls back to
    // the first. With two inputs, or a device that is not from RtAudio, the list stays empty and
    // hidden.
    const struct {
        const char* name;
        bool rtAudio;
        unsigned inputs;
        int channelFormat;
        int storedFirst;
        QStringList items;
        int current;
    } cases[] = {
        { "stereo of four", true, 4, 1, 1, { "Channels 1-2", "Channels 2-3", "Channels 3-4" }, 1 },
        { "mono of four", true, 4, 0, 3, { "Channel 1", "Channel 2", "Channel 3", "Channel 4" }, 3 },
        { "start beyond the last", true, 4, 1, 3, { "Channels 1-2", "Channels 2-3", "Channels 3-4" }, 0 },
        { "two inputs", true, 2, 0, 0, {}, -1 },
        { "not RtAudio", false, 8, 0, 0, {}, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<DeviceInfo>> list;
        list.push_back(c.rtAudio ? rtAudioDevice("Interface", c.inputs) : portAudioDevice("Interface"));
        // The device, format and stored start must be in place before the page is made, because
        // the page builds its list from them.
        setInputs(std::move(list), 0);
        devices().inputChannelFormat3 = c.channelFormat;
        devices().inputFirstChannel = c.storedFirst;
        RecordingSettingsDialog& p = makePage();
        EXPECT_EQ(itemTexts(p.m_firstChannelSelector), c.items);
        EXPECT_EQ(p.m_firstChannelSelector->currentIndex(), c.current);
        // isVisibleTo tells whether the control would be visible if the page were shown, so the
        // test can do without showing the page.
        EXPECT_EQ(p.m_firstChannelLabel->isVisibleTo(&p), !c.items.isEmpty());
        EXPECT_EQ(p.m_firstChannelSelector->isVisibleTo(&p), !c.items.isEmpty());
    }
}

TEST_F(RecordingPageTest, ChoosingAFirstChannelStoresItsStart)
{
    std::vector<std::unique_ptr<DeviceInfo>> list;
    list.push_back(rtAudioDevice("Interface", 4));
    setInputs(std::move(list), 0);
    devices().inputChannelFormat3 = 1;
    RecordingSettingsDialog& p = makePage();
    // The stored start counts from 0, so the third entry, "Channels 3-4", is stored as 2.
    p.m_firstChannelSelector->setCurrentIndex(2);
    EXPECT_EQ(devices().inputFirstChannel, 2);
    EXPECT_TRUE(p.isModified());
    // A mono format then offers one more start.
    p.m_channels->setCurrentIndex(0);
    EXPECT_EQ(p.m_firstChannelSelector->count(), 4);
}

TEST_F(RecordingPageTest, FormatListsShowTheOfferedFormats)
{
    // 48000 is the second of the three offered rates and bit depth type 1 the second depth, so
    // both lists are expected at index 1.
    devices().inputSamplingRate2 = 48000;
    devices().inputBitDepthType = 1;
    // The EGG formats are never offered: the first offered one shows, the stored one stays.
    devices().inputChannelFormat3 = 4;
    RecordingSettingsDialog& p = makePage();
    EXPECT_EQ(itemTexts(p.m_inputSamplingRate), QStringList({ "44100 Hz", "48000 Hz", "96000 Hz" }));
    EXPECT_EQ(p.m_inputSamplingRate->currentIndex(), 1);
    EXPECT_EQ(itemTexts(p.m_channels),
        QStringList(
            { "Record mono", "Record stereo", "Record left stereo channel", "Record right stereo channel" }));
    EXPECT_EQ(p.m_channels->currentIndex(), 0);
    EXPECT_EQ(devices().inputChannelFormat3, 4);
    EXPECT_EQ(itemTexts(p.m_inputBitDepth), QStringList({ "16 bit", "24 bit", "32 bit float" }));
    EXPECT_EQ(p.m_inputBitDepth->currentIndex(), 1);
    // Showing a replacement for a format that is not offered must not count as an edit, or the
    // next apply would overwrite the stored format.
    EXPECT_FALSE(p.isModified());
}

TEST_F(RecordingPageTest, EachFormatListStoresItsAttribute)
{
    // Two kinds of value are stored here: the rate list stores the rate itself, 96000 for index 2,
    // while the depth list stores the number of the type.
    const struct {
        const char* name;
        QComboBox* RecordingSettingsDialog::*list;
        int index;
        int DeviceOptionsManager::*attribute;
        int stored;
    } cases[] = {
        { "inputSamplingRate2", &RecordingSettingsDialog::m_inputSamplingRate, 2,
            &DeviceOptionsManager::inputSamplingRate2, 96000 },
        { "inputBitDepthType", &RecordingSettingsDialog::m_inputBitDepth, 2,
            &DeviceOptionsManager::inputBitDepthType, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSettingsDialog& p = makePage();
        QComboBox* list = p.*c.list;
        list->setFocus();
        list->setCurrentIndex(c.index);
        EXPECT_EQ(devices().*c.attribute, c.stored);
        EXPECT_TRUE(p.isModified());
    }
    // The channel list has its own check, on a new page; its last entry, the right stereo channel,
    // is stored as 3.
    makePage().m_channels->setCurrentIndex(3);
    EXPECT_EQ(devices().inputChannelFormat3, 3);
}

TEST_F(RecordingPageTest, ASamplingRateChangeTellsTheOtherPages)
{
    RecordingSettingsDialog& p = makePage();
    p.m_inputSamplingRate->setCurrentIndex(1);
    ASSERT_EQ(window->rateNoticeSenders.size(), 1u);
    // The cast gives the address of the listener part of the page, which can differ from the
    // address of the page itself when a class has several bases.
    EXPECT_EQ(window->rateNoticeSenders[0], static_cast<DeviceOptionsDialogListener*>(&p));
}

TEST_F(RecordingPageTest, TheSoundGeneratorTakesTheSamplingRateToo)
{
    std::vector<std::unique_ptr<DeviceInfo>> list;
    list.push_back(portAudioDevice("Microphone"));
    // The generator is built on the same device manager whose rates are checked below.
    list.push_back(std::make_unique<DeviceInfoSoundGenerator>(devices()));
    setInputs(std::move(list), 1);
    // If the generator were not the selected input, the checks below would say nothing about it,
    // so the test stops here in that case.
    ASSERT_TRUE(devices().isSoundGeneratorInput());
    RecordingSettingsDialog& p = makePage();
    p.m_inputSamplingRate->setCurrentIndex(1);
    EXPECT_EQ(devices().inputSamplingRate2, 48000);
    // Both rates have to move together, so the generator does not go on at a rate other than the
    // one being recorded.
    EXPECT_EQ(devices().waveGeneratorSamplingRate2, 48000);
}

TEST_F(RecordingPageTest, FreeSpaceFollowsTheChannelFormat)
{
    RecordingSettingsDialog& p = makePage();
    // Mono at 16 bit uses 88200 bytes per second, the same case as the first row of the
    // FreeSpaceText test.
    EXPECT_EQ(p.m_freeSpaceControl->text(), "1024.0 MB remaining (3 hours and 22 minutes)");
    // Stereo doubles the bytes per second, so half the recording time is left.
    p.m_channels->setCurrentIndex(1);
    EXPECT_EQ(p.m_freeSpaceControl->text(), "1024.0 MB remaining (1 hour and 41 minutes)");
    // 32 bit float takes 4 bytes per sample, so stereo now needs 44100 * 2 * 4 = 352800 bytes per
    // second, and 1 GiB lasts 3043 seconds, or 50 full minutes.
    p.m_inputBitDepth->setCurrentIndex(2);
    EXPECT_EQ(p.m_freeSpaceControl->text(), "1024.0 MB remaining (50 minutes)");
}

TEST_F(RecordingPageTest, FreeSpaceOfAnUnknownVolumeIsEmpty)
{
    // Must be set before the page is made, since the text is already filled in when the page is
    // ready. The same -1 gives an empty text in the FreeSpaceText test.
    host.freeBytes = -1;
    EXPECT_EQ(makePage().m_freeSpaceControl->text(), "");
}

TEST_F(RecordingPageTest, WithoutADocumentTheCurrentSettingsAreEmpty)
{
    RecordingSettingsDialog& p = makePage();
    EXPECT_EQ(p.m_currentSamplingRateLabel->text(), "");
    EXPECT_EQ(p.m_currentSampleSizeLabel->text(), "");
    EXPECT_FALSE(p.m_channelDisplay->isVisibleTo(&p));
    // The device format is mono, so the hidden list holds the single mono item.
    EXPECT_EQ(itemTexts(p.m_channelDisplay), QStringList({ "Display mono" }));
    // The list has a single entry, so a second one is added to make a change of index possible.
    // With no document to display, that change must neither reach the host nor mark the page as
    // modified.
    p.m_channelDisplay->addItem("Display mixed stereo", 1);
    p.m_channelDisplay->setCurrentIndex(1);
    EXPECT_TRUE(host.displayModes.empty());
    EXPECT_FALSE(p.isModified());
}

TEST_F(RecordingPageTest, InputVolumeGoesToTheDeviceAndShowsInTheToolTip)
{
    host.settable = true;
    host.volume = 40;
    RecordingSettingsDialog& p = makePage();
    // Lets queued events run before the slider is read, so that a volume which arrives through the
    // event loop is already in place.
    QCoreApplication::processEvents();
    EXPECT_EQ(p.m_inputVolumeSlider->value(), 40);
    EXPECT_EQ(p.m_inputVolumeSlider->toolTip(), "Recording input volume: 40%");
    p.m_inputVolumeSlider->setValue(70);
    // The fill with 40 does not appear here: showing the device's volume must not set it, and only
    // the move to 70 is sent.
    EXPECT_EQ(host.volumeSets, std::vector<int>({ 70 }));
    // A change made in the main window shows without being sent back.
    host.volume = 25;
    host.emitVolumeChanged();
    EXPECT_EQ(p.m_inputVolumeSlider->value(), 25);
    EXPECT_EQ(host.volumeSets.size(), 1u);
    EXPECT_EQ(p.m_inputVolumeSlider->toolTip(), "Recording input volume: 25%");
}

TEST_F(RecordingPageTest, AVolumeThatCannotBeSetShowsZero)
{
    host.settable = false;
    host.volume = 80;
    RecordingSettingsDialog& p = makePage();
    QCoreApplication::processEvents();
    // The host reports 80, but a volume that cannot be set is shown as 0, and moving the slider
    // afterwards sends nothing to the device.
    EXPECT_EQ(p.m_inputVolumeSlider->value(), 0);
    p.m_inputVolumeSlider->setValue(30);
    EXPECT_TRUE(host.volumeSets.empty());
}

TEST_F(RecordingPageTest, HalfTypedTempFolderIsNotStoredByLiveApply)
{
    // Only the stored folder is created. The target "new/takes" stays missing, so that finishing
    // the edit has something to ask about.
    std::filesystem::create_directories(dir.file("stored"));
    devices().recordingTempFolder = folderOf(dir.file("stored")).toStdString();
    RecordingSettingsDialog& p = makePage();
    window->show();
    // Copied before the typing starts, because the field itself is compared with it later.
    const std::string stored = devices().recordingTempFolder;
    const QString target = folderOf(dir.file("new/takes"));
    p.m_tempFolderControl->setFocus();
    p.m_tempFolderControl->selectAll();
    // This prefix names an existing folder: a store of the text as typed so far would take it.
    QTest::keyClicks(p.m_tempFolderControl, QString::fromStdString(dir.path().string()) + "/");
    // Long enough for the apply timer to fire if the typing had started it, so an early store
    // would be seen.
    QTest::qWait(700);
    EXPECT_EQ(devices().recordingTempFolder, stored);
    QTest::keyClicks(p.m_tempFolderControl, "new/takes/");
    QTest::qWait(700);
    EXPECT_EQ(devices().recordingTempFolder, stored);
    // The folder is missing, but the question has to wait until the edit is finished; otherwise it
    // would interrupt the typing.
    EXPECT_TRUE(questions.isEmpty());
    // Finishing the edit offers the missing folder; once made it is stored by the apply timer.
    QTest::keyClick(p.m_tempFolderControl, Qt::Key_Return);
    // Exactly one question is expected, and the test must stop here otherwise, since the next line
    // reads the first entry.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0],
        QString("The selected temp folder '%1' does not exist.\nWould you like to create it?").arg(target));
    // The fixture answers yes unless told otherwise, so the page has created the folder, including
    // the missing "new" above it.
    EXPECT_TRUE(QFileInfo(target).isDir());
    QTest::qWait(700);
    EXPECT_EQ(QString::fromStdString(devices().recordingTempFolder), target);
    EXPECT_FALSE(p.isModified());
}

TEST_F(RecordingPageTest, LeavingThePageChecksTheTempFolder)
{
    // The rows cover an untouched folder, a missing one that is refused, one that is created and
    // one that cannot be created. Only a refusal or a failed creation keeps the user on the page,
    // and only the failure adds a warning.
    const struct {
        const char* name;
        QString text;
        bool answer;
        bool blocked;
        bool allowed;
        int questions;
        int warnings;
        bool created;
    } cases[] = {
        { "unchanged", folderOf(dir.path()), true, false, true, 0, 0, false },
        { "missing, declined", folderOf(dir.file("a")), false, false, false, 1, 0, false },
        { "missing, created", folderOf(dir.file("b/c")), true, false, true, 1, 0, true },
        { "cannot be made", folderOf(dir.file("blocker/d")), true, true, false, 1, 1, false },
    };
    // A regular file stands where a parent folder would be needed, so creating "blocker/d" fails
    // even after a yes.
    TestSupport::writeFile(dir.file("blocker"), "a file, not a folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        warnings.clear();
        answer = c.answer;
        RecordingSettingsDialog& p = makePage();
        {
            // With the signals blocked the new text sets off nothing in the page, so the question
            // and the result come from OnKillActive alone.
            const QSignalBlocker blocker(p.m_tempFolderControl);
            p.m_tempFolderControl->setText(c.text);
        }
        EXPECT_EQ(p.OnKillActive(), c.allowed);
        EXPECT_EQ(questions.size(), c.questions);
        EXPECT_EQ(warnings.size(), c.warnings);
        // The folder exists afterwards if it was just created, or if it was there from the start,
        // which is the row without a question.
        EXPECT_EQ(QFileInfo(c.text).isDir(), c.created || c.questions == 0);
        // The text is kept even when leaving is refused, so the user can correct it instead of
        // typing it again.
        EXPECT_EQ(p.m_tempFolderControl->text(), c.text);
    }
}

TEST_F(RecordingPageTest, AnUnchangedTempFolderIsNotQuestionedEvenWhenGone)
{
    // This folder is never created, but it is already the stored one when the page opens. The
    // check looks at changes, so a folder that has disappeared does not trap the user on the page.
    devices().recordingTempFolder = folderOf(dir.file("gone")).toStdString();
    RecordingSettingsDialog& p = makePage();
    EXPECT_TRUE(p.OnKillActive());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(RecordingPageTest, ARelativeTempFolderBecomesAbsoluteBeforeTheQuestion)
{
    // Answering no keeps the test from creating a folder below the current directory.
    answer = false;
    RecordingSettingsDialog& p = makePage();
    p.m_tempFolderControl->setText("relative/takes");
    EXPECT_FALSE(p.OnKillActive());
    // The expected path is worked out from the current directory, with the trailing slash added by
    // hand because absoluteFilePath does not supply one here.
    const QString absolute = QDir::current().absoluteFilePath("relative/takes") + "/";
    EXPECT_EQ(p.m_tempFolderControl->text(), absolute);
    ASSERT_EQ(questions.size(), 1);
    // The question names the full path, so the user sees where the folder would really be made.
    EXPECT_TRUE(questions[0].contains(absolute));
}

TEST_F(RecordingPageTest, AnEmptiedTempFolderBecomesTheSystemTempFolder)
{
    RecordingSettingsDialog& p = makePage();
    window->show();
    p.m_tempFolderControl->setFocus();
    p.m_tempFolderControl->clear();
    // Return ends the edit, and it is then that the empty text is replaced, so the user can clear
    // the field and type a new path in peace.
    QTest::keyClick(p.m_tempFolderControl, Qt::Key_Return);
    EXPECT_EQ(p.m_tempFolderControl->text().toStdString(), IO::tempFolder());
    EXPECT_TRUE(questions.isEmpty());
    p.OnOK();
    // The replacement is shown first and reaches the device options with the apply.
    EXPECT_EQ(devices().recordingTempFolder, IO::tempFolder());
}

TEST_F(RecordingPageTest, BrowsingTakesTheChosenFolder)
{
    RecordingSettingsDialog& p = makePage();
    std::filesystem::create_directories(dir.file("chosen"));
    QString caption;
    // Stands in for the folder dialog. It returns the path without a trailing slash, while the
    // stored folder is expected with one, so the page has to add it.
    p.chooseFolder = [&](const QString& title, const QString&) {
        caption = title;
        return QString::fromStdString(dir.file("chosen").string());
    };
    p.m_selectTempFolderButton->click();
    EXPECT_EQ(caption, "Select temp folder");
    EXPECT_TRUE(p.isModified());
    p.OnOK();
    EXPECT_EQ(QString::fromStdString(devices().recordingTempFolder), folderOf(dir.file("chosen")));
    // The apply that follows a new temp folder asks for a restart.
    EXPECT_TRUE(window->lastRestart);
}

TEST_F(RecordingPageTest, OnOKAppliesOnlyAModifiedPage)
{
    RecordingSettingsDialog& p = makePage();
    p.OnOK();
    // Nothing has been edited yet, so OnOK must not reach the window; an apply may restart the
    // device for no reason.
    EXPECT_EQ(window->applies, 0);
    p.m_inputBitDepth->setCurrentIndex(1);
    p.OnOK();
    // One edit followed by OnOK makes exactly one apply, and the cleared flag keeps a second OnOK
    // from repeating it.
    EXPECT_EQ(window->applies, 1);
    EXPECT_FALSE(p.isModified());
}

TEST_F(RecordingPageTest, ShowingThePageListsTheDevicesAgain)
{
    std::vector<std::unique_ptr<DeviceInfo>> list;
    list.push_back(portAudioDevice("Microphone"));
    list.push_back(portAudioDevice("Line In"));
    setInputs(std::move(list), 1);
    RecordingSettingsDialog& p = makePage();
    // The lists are already filled when the page is made, from the devices the manager holds at
    // that time.
    EXPECT_EQ(itemTexts(p.m_inputSources), QStringList({ "Microphone", "Line In" }));
    EXPECT_EQ(p.m_inputSources->currentIndex(), 1);
    window->show();
    // Showing the window also shows the page in it, and that asks the host once to enumerate the
    // devices, so one plugged in since then can appear.
    EXPECT_EQ(host.enumerations, 1);
}

} // namespace
