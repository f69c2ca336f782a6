/*
 * Tests the rows of the advanced settings on a CustomizeOtherDialog that stands alone, without the
 * settings window. The usual path is to prepare the options, call makePage, which reads them into
 * the rows, change rows by creation number, and call OnOK. After that the options, the device
 * options, the host's records and the notification count show what was written. The options must
 * be prepared before makePage, because a change made later does not reach the rows unless
 * readOptions refreshes them. The cache size job and the command rows finish through the event
 * loop, so tests wait for them.
 */
#include "Dialogs/Customize/Advanced/CustomizeOtherOptionsCtrl.h"

#include "../Grid/FocusTakingAnswerer.h"
#include "AdvancedSettingsFixture.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Dialogs/Customize/Advanced/CustomizeOtherDialog.h"
#include "Dialogs/Customize/PropertyBrowser/QtBrowserItem.h"
#include "Settings/Layout/ExpansionState.h"
#include "TestSupport/MessageBoxAnswerer.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QThreadPool>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>

namespace {

// Builds the page on request and not in the constructor, so that a test can set options first. A
// second makePage reads the options afresh; the new page is complete before the old one is
// destroyed.
class AdvancedGridTest : public AdvancedSettingsTest {
public:
    CustomizeOtherDialog& makePage()
    {
        page = std::make_unique<CustomizeOtherDialog>();
        page->setLiveApply(true); // as the settings window does
        page->resize(600, 500);
        return *page;
    }
    CustomizeOtherOptionsCtrl& grid() { return *page->m_propertyControl; }
    QtVariantProperty* row(int order) { return grid().propertyAt(order); }
    QString cacheFolder() { return engine.getCacheFiles().cacheFolder(); }
    // File names are appended to the folder string directly, so that string has to end with a
    // separator. The folder is created first because a test may have deleted it, and the file is
    // closed on return, so its full size is on disk before a page measures it.
    void writeCacheFile(const char* name, qint64 bytes)
    {
        QDir().mkpath(cacheFolder());
        QFile file(cacheFolder() + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    // The label once the size job has reported, or the label as it stands after 3 s.
    QString cacheLabelOnceSized()
    {
        // The size job appends the size to the bare name, so any other label means that it has
        // reported.
        QTest::qWaitFor(
            [this] { return grid().cacheFolderProperty()->propertyName() != "Cache Folder"; }, 3000);
        return grid().cacheFolderProperty()->propertyName();
    }

    std::unique_ptr<CustomizeOtherDialog> page;
};

// The creation order keys the saved expanded flags, so it is part of the settings file.
TEST_F(AdvancedGridTest, RowsAreCreatedInTheStoredOrder)
{
    makePage();
    // A row inserted in the middle would move the numbers of the rows after it, and flags saved
    // earlier would then open or close the wrong groups.
    const std::pair<int, const char*> rows[] = {
        { 0, "User Interface" },
        { 1, "Appearance" },
        { 2, "Language" },
        { 3, "System" },
        { 7, "Cache Folder" },
        { 8, "Logging Level" },
        { 9, "Encoders" },
        { 12, "Display" },
        { 14, "Scales" },
        { 17, "Show all secondary time scales (for Waveform, EGG, Vibrato)" },
        { 26, "Toolbar Icon Size" },
        { 27, "Show context menu titles" },
        { 28, "Recording" },
        { 33, "Open Web Links" },
        { 38, "Cursor Lines" },
        { 40, "Vowel Chart" },
        { 48, "fR1 Min (Hz)" },
        { 52, "Reset" },
        { 53, "Audio Performance" },
        { 56, "Recording Latency (ms)" },
        { 61, "Filter Size" },
        { 63, "Sampling Rate" },
        { 65, "Input Level Meter" },
        { 70, "Video" },
        { 73, "Highlight cached frames in filmstrips" },
    };
    for (const auto& [order, name] : rows) {
        ASSERT_NE(row(order), nullptr) << order;
        EXPECT_EQ(row(order)->propertyName().toStdString(), name) << order;
    }
    // The numbers run from 0 to 73, so asking for the next one gives null.
    EXPECT_EQ(row(74), nullptr);
    // Nested where they belong.
    EXPECT_TRUE(row(12)->subProperties().contains(row(14)));
    EXPECT_TRUE(row(14)->subProperties().contains(row(15)));
    EXPECT_EQ(grid().properties().size(), 14); // and "Scales" inside "Display"
}

TEST_F(AdvancedGridTest, ExpandedGroupsAreStoredUnderOtherAndReadBack)
{
    makePage();
    grid().setExpanded(grid().topLevelItem(row(12)), false);
    grid().setExpanded(grid().topLevelItem(row(40)), false);
    // No setting was edited, yet OnOK must still store which groups are open.
    page->OnOK();

    const Options::ExpansionState::Node& node = options().expansionState().find("Other");
    // The node's keys are the creation numbers of the groups; 0 stands for collapsed and 1 for
    // expanded.
    EXPECT_EQ(node.getValue(12), 0);
    EXPECT_EQ(node.getValue(40), 0);
    EXPECT_EQ(node.getValue(0), 1);
    EXPECT_EQ(node.getValue(70), 1);

    // Through the settings text and into a fresh page.
    std::string text;
    options().expansionState().saveToText(text);
    Options::ExpansionState reread;
    reread.loadFromText(text.c_str());
    // Replacing the state with the one read from text makes sure that the next page can take its
    // flags from nowhere else.
    options().expansionState() = reread;
    makePage();
    EXPECT_FALSE(grid().isExpanded(grid().topLevelItem(row(12))));
    EXPECT_FALSE(grid().isExpanded(grid().topLevelItem(row(40))));
    EXPECT_TRUE(grid().isExpanded(grid().topLevelItem(row(0))));
}

// Settings changed elsewhere while the page is open survive an apply of another row, and so
// do stored values that the rows cannot show (the MP3 quality aside, below).
TEST_F(AdvancedGridTest, ApplyWritesOnlyTheRowsThatChanged)
{
    DeviceOptionsManager& devices = engine.getDeviceOptions();
    // Neither 16000 nor the filter size 3000 is among the choices of its row, so the rows show
    // 11025 and 4096 instead. Writing untouched rows back would replace the stored numbers with
    // those.
    devices.waveGeneratorSamplingRate2 = 16000;
    devices.audioRecordingAPI = 2;
    options().frequencyFilterSize = 3000;
    makePage();
    EXPECT_EQ(row(63)->value().toInt(), 0); // 11025, the first rate
    EXPECT_EQ(row(61)->value().toInt(), 2); // 4096
    EXPECT_EQ(row(54)->valueText(), "Qt");

    // This and the next change come after the page has read its rows, so rows 39 and 51 now show
    // outdated values. An apply that wrote them would undo both changes.
    options().showPlaybackCursor = false; // the View menu, meanwhile
    options().vowelChartF2Max = 2800.0; // the vowel chart's zoom
    row(20)->setValue(5); // Initial number of note sliders
    row(49)->setValue(900); // fR1 Max
    EXPECT_TRUE(page->isModified());
    page->OnOK();

    EXPECT_EQ(options().initialNumSliders, 5);
    EXPECT_EQ(options().vowelChartF1Max, 900.0);
    EXPECT_EQ(options().vowelChartF2Max, 2800.0);
    EXPECT_FALSE(options().showPlaybackCursor);
    EXPECT_EQ(devices.waveGeneratorSamplingRate2, 16000);
    EXPECT_EQ(devices.audioRecordingAPI, 2u);
    EXPECT_EQ(options().frequencyFilterSize, 3000);
    EXPECT_EQ(host.toolbarRebuilds, 0);
    EXPECT_TRUE(host.hardwareDecoding.empty());
    EXPECT_EQ(notifications, 1);

    // A second apply of the same rows writes nothing again.
    options().initialNumSliders = 7;
    row(4)->setValue(!options().reopenLastSession);
    page->OnOK();
    EXPECT_EQ(options().initialNumSliders, 7);
}

TEST_F(AdvancedGridTest, OkOfAnUnmodifiedPageWritesNothingButKeepsTheExpansion)
{
    makePage();
    // Row 20 was filled before this change and shows the older number, so a 9 that survives proves
    // that nothing was written.
    options().initialNumSliders = 9;
    page->OnOK();
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(options().initialNumSliders, 9);
    EXPECT_FALSE(options().expansionState().find("Other").values.empty());
    EXPECT_FALSE(page->isModified());
}

// The MP3 quality row is written back with every apply, also when it was not edited: a stored
// mode without a name shows as "Standard" and is stored as that.
TEST_F(AdvancedGridTest, TheMp3QualityIsWrittenWithEveryApply)
{
    // The row holds a list position and the option a mode number. Position 0 stands for mode 4,
    // position 2 for mode 2 and position 3 for mode 1. Modes 0 and 5 have no position, show as
    // position 2 and are therefore written as 2.
    const struct {
        int stored;
        int shown;
        int written;
    } cases[] = { { 0, 2, 2 }, { 5, 2, 2 }, { 4, 0, 4 }, { 1, 3, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        options().mp3PresetMode = c.stored;
        makePage();
        EXPECT_EQ(row(11)->value().toInt(), c.shown);
        // An unmodified page writes nothing on OnOK, so some other row has to change before the
        // quality is written.
        row(30)->setValue(!options().autoStartRecording); // another row
        page->OnOK();
        EXPECT_EQ(options().mp3PresetMode, c.written);
    }
}

// A stored number outside its row's range shows clamped and is repaired by the next apply.
TEST_F(AdvancedGridTest, OutOfRangeNumbersShowClampedAndAreStoredClamped)
{
    // The rows allow at most 25 files, at least 1 second and at most 12 sliders, so 100, 0 and 40
    // each lie outside. Unlike the list rows above, these are corrected in the options although
    // nobody edited them.
    options().numCachedConvertedFiles = 100;
    options().initialTimeRangeSeconds = 0;
    options().initialNumSliders = 40;
    makePage();
    EXPECT_EQ(row(6)->value().toInt(), 25);
    EXPECT_EQ(row(18)->value().toInt(), 1);
    EXPECT_EQ(row(20)->value().toInt(), 12);
    row(30)->setValue(true);
    page->OnOK();
    EXPECT_EQ(options().numCachedConvertedFiles, 25);
    EXPECT_EQ(options().initialTimeRangeSeconds, 1);
    EXPECT_EQ(options().initialNumSliders, 12);
    EXPECT_TRUE(options().autoStartRecording);
}

// One row edit and the value it should leave behind. stored gets the test as an argument, so the
// lambdas in the table capture nothing and read the field after the apply. expected is given as
// stored, which may differ from what the row shows.
struct ValueCase {
    int order;
    QVariant value;
    std::function<QVariant(AdvancedGridTest&)> stored;
    QVariant expected;
};

TEST_F(AdvancedGridTest, EachKindOfRowWritesItsField)
{
    // Several rows convert on the way to the option. Row 19 takes 2.5 minutes and stores 2.5 * 60
    // = 150 seconds. In rows 11, 61 and 63 the value is a list position: 0 stores mode 4, and 3
    // stores the size 8192 or the rate 48000.
    const ValueCase cases[] = {
        { 16, true, [](AdvancedGridTest& t) { return t.options().windowLayout.hideScaleLabels; }, true },
        { 17, true,
            [](AdvancedGridTest& t) {
                // The setting is one bit in a set of flags, so it is masked out and turned into
                // true or false.
                return (t.options().windowLayout.windowVisibility
                           & Options::WindowLayout::AllSecondaryTimeScalesBit)
                    != 0;
            },
            true },
        { 19, 2.5, [](AdvancedGridTest& t) { return t.options().fixedTimelineRangeSeconds; }, 150.0 },
        { 21, 1, [](AdvancedGridTest& t) { return t.options().scrollType; }, 1 },
        { 24, 400.0, [](AdvancedGridTest& t) { return t.options().analyzerData.normalizedSpectrumRange; },
            200.0 },
        { 10, 3, [](AdvancedGridTest& t) { return t.options().defaultFileFormat; }, 3 },
        { 11, 0, [](AdvancedGridTest& t) { return t.options().mp3PresetMode; }, 4 },
        { 45, 0, [](AdvancedGridTest& t) { return t.options().vowelChartIsLog; }, false },
        { 57, 250, [](AdvancedGridTest& t) { return t.engine.getDeviceOptions().outputLatency; }, 250 },
        { 61, 3, [](AdvancedGridTest& t) { return t.options().frequencyFilterSize; }, 8192 },
        { 63, 3, [](AdvancedGridTest& t) { return t.engine.getDeviceOptions().waveGeneratorSamplingRate2; },
            48000 },
        { 68, 4, [](AdvancedGridTest& t) { return t.options().levelMeterUpdateFreq; }, 4 },
        { 73, true, [](AdvancedGridTest& t) { return t.options().highlightCachedVideoFrames; }, true },
    };
    for (const ValueCase& c : cases) {
        // A new page for each case starts from what the options hold after the case before it.
        makePage();
        row(c.order)->setValue(c.value);
        page->OnOK();
        EXPECT_EQ(c.stored(*this), c.expected) << "row " << c.order;
    }
}

TEST_F(AdvancedGridTest, RowsWithEffectsActOnlyWhenTheirSettingChanged)
{
    makePage();
    // Negating the current value makes this a real change whatever the default is.
    row(25)->setValue(!options().toolbarsFloatable);
    page->OnOK();
    EXPECT_EQ(host.toolbarRebuilds, 1);
    row(26)->setValue(4);
    page->OnOK();
    // The counters are never reset, so 2 means one rebuild for each of the two applies. It must
    // still be 2 after the next apply, which changes no toolbar row.
    EXPECT_EQ(host.toolbarRebuilds, 2);
    EXPECT_EQ(options().toolbarIconSize, 4);

    // Three rows with different effects go into one apply, and each effect must happen exactly
    // once.
    row(22)->setValue(!options().showSpectrogramOrientation);
    row(27)->setValue(!options().showContextMenuTitles);
    row(72)->setValue(!options().videoHardwareDecoding);
    page->OnOK();
    EXPECT_EQ(host.orientationUpdates, 1);
    EXPECT_EQ(host.menuRebuilds, 1);
    ASSERT_EQ(host.hardwareDecoding.size(), 1u);
    EXPECT_EQ(host.hardwareDecoding[0], options().videoHardwareDecoding);
    EXPECT_EQ(host.toolbarRebuilds, 2);

    row(8)->setValue(4);
    page->OnOK();
    // The new level takes effect in the running logger; the fixture restores the old one
    // afterwards.
    EXPECT_EQ(Logger::getInstance()->level.load(), 4);
}

TEST_F(AdvancedGridTest, LanguageRowListsTheLanguagesAndChoosesOne)
{
    host.chosenLanguage = 5; // French
    makePage();
    EXPECT_EQ(row(2)->propertyName(), "Language"); // no suffix while the text is untranslated
    // The list is not in the order of the language numbers. Language 5 stands at position 4 and
    // language 14 at position 2, so the row has to translate both when showing and when writing.
    const QStringList names = row(2)->attributeValue("enumNames").toStringList();
    ASSERT_EQ(names.size(), 16);
    EXPECT_EQ(names[0], "Language 0");
    EXPECT_EQ(names[2], "Language 14"); // Catalan, first after English
    EXPECT_EQ(row(2)->value().toInt(), 4);
    row(2)->setValue(2);
    page->OnOK();
    // Position 2 was chosen, and the host must receive the language number 14.
    EXPECT_EQ(host.languagesSet, std::vector<int> { 14 });
}

TEST_F(AdvancedGridTest, AppearanceSwitchesTheColourSchemeAtOnce)
{
    const int before = options().iconTheme;
    makePage();
    row(1)->setValue(1);
    page->OnOK();
    EXPECT_EQ(options().iconTheme, 1);
    EXPECT_FALSE(isDarkAppearance());
    row(1)->setValue(2);
    page->OnOK();
    EXPECT_TRUE(isDarkAppearance());
    // The colour scheme applies to the whole application, so it is put back for the tests that
    // follow.
    options().iconTheme = before;
    applyColorSchemeSetting();
}

// A pair as entered in the rows, in whole numbers, and the pair expected in the options, in
// floating point.
struct VowelCase {
    int f1Min;
    int f1Max;
    double storedMin;
    double storedMax;
};

TEST_F(AdvancedGridTest, VowelChartRangesAreStoredSmallerFirst)
{
    // The three cases are a reversed pair, which is swapped, a pair in order and a pair of equal
    // numbers, which both stay as they are.
    const VowelCase cases[] = {
        { 3000, 200, 200.0, 3000.0 },
        { 100, 900, 100.0, 900.0 },
        { 700, 700, 700.0, 700.0 },
    };
    for (const VowelCase& c : cases) {
        makePage();
        row(48)->setValue(c.f1Min);
        row(49)->setValue(c.f1Max);
        page->OnOK();
        EXPECT_EQ(options().vowelChartF1Min, c.storedMin) << c.f1Min << "-" << c.f1Max;
        EXPECT_EQ(options().vowelChartF1Max, c.storedMax) << c.f1Min << "-" << c.f1Max;
    }
}

TEST_F(AdvancedGridTest, VowelChartResetLoadsTheDefaultsIntoTheRowsOnly)
{
    options().vowelChartF1Min = 250.9;
    options().vowelChartShowControlPanel = true;
    options().vowelChartIsLog = true;
    makePage();
    // Reading the options cuts the fraction off, so 250.9 shows as 250. The reset below rounds
    // instead, and its 250.5 shows as 251.
    EXPECT_EQ(row(48)->value().toInt(), 250);

    QtVariantProperty* reset = grid().vowelChartResetProperty();
    // This command loads the four range rows and leaves the others alone, so the control panel row
    // stays checked and the scale row stays at 1.
    reset->setValue(1); // Reset Zoom
    EXPECT_EQ(row(48)->value().toInt(), 251);
    EXPECT_EQ(row(49)->value().toInt(), 999);
    EXPECT_EQ(row(50)->value().toInt(), 500);
    EXPECT_EQ(row(51)->value().toInt(), 2500);
    EXPECT_TRUE(row(41)->value().toBool());
    EXPECT_EQ(row(45)->value().toInt(), 1);
    EXPECT_TRUE(page->isModified());
    // The options keep their old value until the page is applied.
    EXPECT_EQ(options().vowelChartF1Min, 250.9);
    EXPECT_TRUE(QTest::qWaitFor([reset] { return reset->value().toInt() == 0; }, 2000));

    // This command also loads the switches, which the host's defaults turn off. The stored flag
    // stays true until OnOK.
    reset->setValue(2); // Reset to Defaults
    EXPECT_FALSE(row(41)->value().toBool());
    EXPECT_EQ(row(45)->value().toInt(), 0);
    EXPECT_FALSE(row(47)->value().toBool());
    EXPECT_TRUE(options().vowelChartShowControlPanel);
    EXPECT_TRUE(QTest::qWaitFor([reset] { return reset->value().toInt() == 0; }, 2000));
    page->OnOK();
    EXPECT_EQ(options().vowelChartF1Min, 251.0);
    EXPECT_FALSE(options().vowelChartShowControlPanel);
    EXPECT_FALSE(options().vowelChartIsLog);
}

TEST_F(AdvancedGridTest, CommandRowsDoNotMarkThePageModified)
{
    makePage();
    grid().vowelChartResetProperty()->setValue(0);
    EXPECT_FALSE(page->isModified());
    // Entry 2 reveals the folder. That is an action and not a setting, so there is nothing to
    // apply, and the row returns to 0 by itself.
    grid().cacheFolderProperty()->setValue(2);
    EXPECT_FALSE(page->isModified());
    EXPECT_TRUE(QTest::qWaitFor([this] { return grid().cacheFolderProperty()->value().toInt() == 0; }, 2000));
}

TEST_F(AdvancedGridTest, BackendRHidesTheRecordingLatencyAtOnce)
{
    // 1 is Backend R, so the row must be hidden as soon as the page is built. Later it follows the
    // backend row directly: no apply happens between the changes.
    engine.getDeviceOptions().audioRecordingAPI = 1;
    makePage();
    QtBrowserItem* latency = grid().items(grid().recordingLatencyProperty()).first();
    EXPECT_FALSE(grid().isItemVisible(latency));
    grid().audioBackendProperty()->setValue(0);
    EXPECT_TRUE(grid().isItemVisible(latency));
    EXPECT_TRUE(page->isModified());
    grid().audioBackendProperty()->setValue(1);
    EXPECT_FALSE(grid().isItemVisible(latency));
}

// The size of a single file in the cache folder and the label that it should produce.
struct SizeCase {
    qint64 bytes;
    const char* label;
};

TEST_F(AdvancedGridTest, CacheFolderLabelShowsTheFolderSize)
{
    // The file of 0 bytes exists, so "empty" describes the total size and not the number of files.
    // 1536 bytes are 1.5 KB and show as 2KB.
    const SizeCase cases[] = {
        { 0, "Cache Folder (empty)" },
        { 1536, "Cache Folder (2KB)" },
        { 3 * 1024 * 1024, "Cache Folder (3MB)" },
    };
    for (const SizeCase& c : cases) {
        // Removes the file of the previous case, so that the total is the size of the new file
        // alone.
        QDir(cacheFolder()).removeRecursively();
        writeCacheFile("data.bin", c.bytes);
        makePage();
        EXPECT_EQ(cacheLabelOnceSized().toStdString(), c.label);
    }
}

TEST_F(AdvancedGridTest, WithoutACacheFolderNoSizeIsShown)
{
    QDir(cacheFolder()).removeRecursively();
    makePage();
    // Gives a size report time to arrive before the label is checked. A missing folder keeps the
    // bare name, unlike an empty one, which is labelled as such.
    QTest::qWait(100);
    EXPECT_EQ(grid().cacheFolderProperty()->propertyName(), "Cache Folder");
}

TEST_F(AdvancedGridTest, ClearCacheFolderEmptiesItAndSaysSo)
{
    writeCacheFile("old.bin", 4096);
    makePage();
    // Waiting for the first size makes sure that the later change to "(empty)" comes from the
    // clearing.
    EXPECT_EQ(cacheLabelOnceSized(), "Cache Folder (4KB)");
    // Has to exist before the command is given, because the message box waits for an answer.
    MessageBoxAnswerer answers;
    grid().cacheFolderProperty()->setValue(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, 3000));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.titles[0], "Tonaspect Video");
    EXPECT_EQ(answers.texts[0], "Cache folder was emptied (some files that are in use may remain).");
    EXPECT_FALSE(QFile::exists(cacheFolder() + "old.bin"));
    // The folder is measured again after clearing, and the label follows once that result is in.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return grid().cacheFolderProperty()->propertyName() == "Cache Folder (empty)"; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([this] { return grid().cacheFolderProperty()->value().toInt() == 0; }, 2000));
    EXPECT_FALSE(page->isModified());
}

// The user empties the cache folder from the row's editor: the message comes once the editor has
// delivered its choice, the editor may close meanwhile, and the grid goes on working.
TEST_F(AdvancedGridTest, EmptyingTheCacheFromItsEditorSaysSoAndTheGridGoesOnWorking)
{
    writeCacheFile("old.bin", 4096);
    makePage();
    page->show();
    page->activateWindow();
    // Key presses go to the focused editor, which needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QTreeWidget* tree = grid().treeWidget();
    // Closed editors can remain as hidden children for a while, so the visible one is taken.
    const auto openEditor = [tree]() -> QComboBox* {
        for (QComboBox* combo : tree->viewport()->findChildren<QComboBox*>()) {
            if (combo->isVisible())
                return combo;
        }
        return nullptr;
    };
    grid().editItem(grid().items(grid().cacheFolderProperty()).value(0));
    // The editor may be deleted when the message box takes the focus, and a QPointer then turns
    // null instead of dangling.
    QPointer<QComboBox> combo = openEditor();
    ASSERT_TRUE(combo);

    bool choiceDelivered = false;
    bool deliveredWhenAsked = false;
    // The first function answers the box. The second notes whether the editor had already
    // delivered its choice when the box appeared, which is the order this test demands.
    FocusTakingAnswerer answerer([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); },
        [&](QMessageBox&) { deliveredWhenAsked = choiceDelivered; });
    // Connected after the grid's own connection, so it runs once the grid has taken the choice.
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { choiceDelivered = true; });
    QTest::keyClick(combo, Qt::Key_Down);
    // Besides the text, this waits until no modal window is left, since an open box would block
    // the editor used next.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !answerer.texts.isEmpty() && !QApplication::activeModalWidget(); }, 5000));
    EXPECT_TRUE(deliveredWhenAsked);
    EXPECT_EQ(
        answerer.texts, QStringList { "Cache folder was emptied (some files that are in use may remain)." });
    EXPECT_FALSE(QFile::exists(cacheFolder() + "old.bin"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return grid().cacheFolderProperty()->value().toInt() == 0; }, 3000));

    // Another row's editor still opens and edits.
    QtVariantProperty* logLevel = row(8);
    grid().editItem(grid().items(logLevel).value(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() != nullptr; }, 3000));
    const int before = logLevel->value().toInt();
    // At position 0 there is nothing above, so the key goes down; from any other position it goes
    // up. Either way the value must change.
    QTest::keyClick(openEditor(), before > 0 ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_NE(logLevel->value().toInt(), before);
}

TEST_F(AdvancedGridTest, ShowInFinderRevealsAFileInsideTheFolder)
{
    // With the folder gone, the command has to create it before it can show anything.
    QDir(cacheFolder()).removeRecursively();
    makePage();
    grid().cacheFolderProperty()->setValue(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !host.revealed.isEmpty(); }, 3000));
    ASSERT_EQ(host.revealed.size(), 1);
    // The path must lie inside the folder and not be the folder itself.
    EXPECT_TRUE(host.revealed[0].startsWith(cacheFolder()));
    EXPECT_NE(host.revealed[0], cacheFolder());
    EXPECT_TRUE(QDir(cacheFolder()).exists());
}

// The size job ends after its control is gone: its result is dropped, nothing is touched.
TEST_F(AdvancedGridTest, ASizeJobThatOutlivesItsControlIsDropped)
{
    // Adding up 3000 files takes time, so a job is likely to be still running when the page is
    // destroyed a moment after the start.
    for (int i = 0; i < 3000; ++i)
        writeCacheFile(qPrintable(QStringLiteral("f%1").arg(i)), 1);
    for (int round = 0; round < 5; ++round) {
        makePage();
        grid().startCacheFolderSizeJob();
        page.reset();
    }
    // Waits for the jobs first and then runs the event loop, so that results still in the queue
    // are delivered while the control no longer exists. There is no value to compare: the test
    // passes if these deliveries do no harm.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QTest::qWait(50);
}

// Values that other windows changed reach the four refreshed rows, and the page applies them
// without writing anything back.
TEST_F(AdvancedGridTest, ReadOptionsRefreshesTheSharedRows)
{
    makePage();
    // These changes come after the page has filled its rows, so the rows are outdated until
    // readOptions is called.
    options().toolbarsFloatable = !options().toolbarsFloatable;
    options().toolbarIconSize = 0;
    engine.getDeviceOptions().waveGeneratorSamplingRate2 = 22050;
    options().showPlaybackCursor = !options().showPlaybackCursor;
    const bool cursor = options().showPlaybackCursor;
    page->readOptions();
    EXPECT_EQ(row(25)->value().toBool(), options().toolbarsFloatable);
    EXPECT_EQ(row(26)->value().toInt(), 0);
    // 22050 is the second rate in the list, at position 1.
    EXPECT_EQ(row(63)->value().toInt(), 1);
    EXPECT_NE(row(39)->value().toBool(), cursor); // not refreshed
    // The refresh counts as an edit, so OnOK does go through an apply. The refreshed rows already
    // agree with the options, so no toolbar is rebuilt, and the outdated row 39 is not written
    // because it did not change.
    EXPECT_TRUE(page->isModified());
    page->OnOK();
    EXPECT_EQ(host.toolbarRebuilds, 0);
    EXPECT_EQ(options().showPlaybackCursor, cursor);
}

TEST_F(AdvancedGridTest, ScrollToVowelChartSelectsItsGroupOnceLaidOut)
{
    makePage().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    page->scrollToVowelChartOptions();
    // The scrolling is put off until the tree has been laid out, so right after the call the group
    // is not yet the current item.
    EXPECT_NE(grid().currentItem(), grid().topLevelItem(grid().vowelChartGroup()));
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return grid().currentItem() == grid().topLevelItem(grid().vowelChartGroup()); }, 2000));
    QTreeWidget* tree = grid().treeWidget();
    QTreeWidgetItem* item = grid().treeItem(grid().topLevelItem(grid().vowelChartGroup()));
    // A top of 0 means that the group stands at the upper edge of the visible area and not merely
    // somewhere in view.
    EXPECT_EQ(tree->visualItemRect(item).top(), 0);
}

// The documents' filters are rebuilt through their filter listeners when the size changes.
TEST_F(AdvancedGridTest, ANewFilterSizeTellsTheFilterListeners)
{
    // Creating the object is enough for it to hear the engine; nothing is registered by hand.
    struct FilterListener : AppEngineListener {
        void onFiltersChanged() override { ++heard; }
        int heard = 0;
    } listener;
    options().frequencyFilterSize = 4096;
    makePage();
    // An apply that leaves the filter size alone must not reach the listener, since rebuilding the
    // filters would then be for nothing.
    row(20)->setValue(5);
    page->OnOK();
    EXPECT_EQ(listener.heard, 0);
    // Position 2 is the stored 4096 and position 4 is 16384, so this is a real change and is
    // announced once.
    row(61)->setValue(4);
    page->OnOK();
    EXPECT_EQ(options().frequencyFilterSize, 16384);
    EXPECT_EQ(listener.heard, 1);
}

} // namespace
