// The media browser over real documents and files, and its text rules.
#include "Dialogs/Export/Project/ProjectMediaBrowser.h"

#include "Media/MediaHostDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Video/Store/VideoFileManager.h"

#include <sndfile.h>

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

class ProjectMediaBrowserTest : public SessionTest {
protected:
    // The tone is mono at 8000 Hz, so the default 8000 frames last exactly 1.0 s, which the length
    // label is checked against.
    std::filesystem::path writeFile(const char* name, int format, int frames = 8000)
    {
        const auto path = temp.file(name);
        writeTone(path, format, 1, 8000, frames);
        return path;
    }
    // The tree view's model is reached through the widget tree. The cast gives null if the browser
    // uses another model class, and the tests dereference the result without asking.
    static QStandardItemModel* model(ProjectMediaBrowser& browser)
    {
        return qobject_cast<QStandardItemModel*>(browser.findChild<QTreeView*>()->model());
    }
    // Widgets are looked up by object name, so renaming one in the dialog makes this return null
    // and breaks the tests that use the result directly.
    static QPushButton* button(ProjectMediaBrowser& browser, const char* name)
    {
        return browser.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString label(ProjectMediaBrowser& browser, const char* name)
    {
        return browser.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // A 2 s clip of 320 x 240 at 25 frames per second over a mono 48 kHz tone, written by ffmpeg.
    QString writeClip(const char* name)
    {
        const QString path = QString::fromStdString(temp.file(name).string());
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
            { "-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2",
                "-f", "lavfi", "-i", "sine=frequency=220:sample_rate=48000:duration=2", "-c:v", "libx264",
                "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path });
        // A false result covers three cases: ffmpeg could not be started, it ran longer than 60 s,
        // or it ended with an error code. Its error output is read for the message only when the
        // check fails.
        EXPECT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0)
            << ffmpeg.readAllStandardError().toStdString();
        return path;
    }
    // A window on a document of its own, whose video goes to the program's video store.
    std::unique_ptr<SessionHandle> videoWindow()
    {
        // The factory has to be in the environment before the session is constructed from it.
        // Tests that use a video create their window here instead of calling open().
        environment.makeVideoStore = [](double rate) { return std::make_unique<VideoFileManager>(rate); };
        return std::make_unique<SessionHandle>(engine, environment, nullptr);
    }
    static std::vector<ProjectMediaBrowser::MediaEntry> videoEntries(const ProjectMediaBrowser& browser)
    {
        // The browser's order is kept, which lets callers compare the result with their own case
        // list by index.
        std::vector<ProjectMediaBrowser::MediaEntry> found;
        for (const ProjectMediaBrowser::MediaEntry& entry : browser.entries())
            if (entry.isVideo)
                found.push_back(entry);
        return found;
    }

    MediaHostDouble host;
};

TEST(ProjectMediaBrowserTextTest, SizesChannelsAndParts)
{
    // Units step by 1024. 1023 stays in bytes; 1536 is 1.5 KB and shows as "2 KB" because
    // kilobytes have no decimals; 1610612736 divided by 1024 three times is 1.5, and gigabytes
    // show one decimal.
    struct Case {
        int64_t bytes;
        const char* text;
    } cases[] = {
        { 1023, "1023 bytes" },
        { 1536, "2 KB" },
        { 1048576, "1.0 MB" },
        { 1610612736, "1.5 GB" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectMediaBrowser::sizeText(c.bytes), QLatin1String(c.text));
    // An unknown channel count gives an empty text, which joinParts then leaves out together with
    // its separator, as the empty middle part below shows.
    EXPECT_EQ(ProjectMediaBrowser::channelsText(0), QString());
    EXPECT_EQ(ProjectMediaBrowser::channelsText(6), QStringLiteral("6 channels"));
    EXPECT_EQ(
        ProjectMediaBrowser::joinParts({ "8000 Hz", "", "mono" }), QStringLiteral("8000 Hz \u00B7 mono"));
    // "a/.." cancels out, the double slash collapses and the trailing slash goes, so different
    // spellings of one path compare equal.
    EXPECT_EQ(
        ProjectMediaBrowser::normalizedPath(QStringLiteral("/tmp/a/../b//c/")), QStringLiteral("/tmp/b/c"));
    // "/tmp/ab" starts with the characters of "/tmp/a" but lies beside that folder, so a plain
    // prefix comparison would give the wrong answer here.
    EXPECT_FALSE(ProjectMediaBrowser::isInsideFolder(QStringLiteral("/tmp/ab"), QStringLiteral("/tmp/a")));
    EXPECT_TRUE(ProjectMediaBrowser::isInsideFolder(QStringLiteral("/tmp/a/b"), QStringLiteral("/tmp/a")));
}

TEST_F(ProjectMediaBrowserTest, BitDepthsComeFromTheFiles)
{
    struct Case {
        const char* name;
        int format;
        const char* text;
    } cases[] = {
        { "a.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, "24 bit" },
        { "b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, "32 bit float" },
        { "c.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, "32 bit" },
        { "d.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "16 bit" },
    };
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(writeFile(c.name, c.format).string());
        // The same format code, 2, is passed for four files of different depths, so the differing
        // answers can only come from the files themselves.
        EXPECT_EQ(ProjectMediaBrowser::bitDepthText(path, 2), QLatin1String(c.text)) << c.name;
    }
    // Without a readable file the store's format code decides.
    EXPECT_EQ(
        ProjectMediaBrowser::bitDepthText(QStringLiteral("/nonexistent.wav"), 1), QStringLiteral("24 bit"));
}

TEST_F(ProjectMediaBrowserTest, ListsTheDocumentsFileAndSummary)
{
    // The source is 24 bit so that the depth in the format text is told apart from the 16 bit used
    // by most other tests here.
    const auto source = writeFile("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    SessionHandle* window = open(source);
    ProjectMediaBrowser browser(nullptr, window);
    ASSERT_EQ(browser.entries().size(), 1);
    const ProjectMediaBrowser::MediaEntry& entry = browser.entries()[0];
    EXPECT_EQ(entry.name, QStringLiteral("voice.wav"));
    EXPECT_EQ(entry.group, ProjectMediaBrowser::ExternalFiles);
    // A document's single audio stream has number 1. Number 0 is kept for entries without a
    // stream, which show no start.
    EXPECT_EQ(entry.stream, 1u);
    EXPECT_EQ(entry.formatText, QStringLiteral("8000 Hz \u00B7 24 bit \u00B7 mono"));
    // With one stream there is nothing to shift it against, so no start is shown, and the adjust
    // button further down is disabled for the same reason.
    EXPECT_TRUE(entry.startText.isEmpty());
    EXPECT_FALSE(entry.sizeText.isEmpty());
    EXPECT_EQ(label(browser, "m_docStorage"), QStringLiteral("media file \u00B7 unmodified"));
    // The tooltip is compared, not the label's text. It holds the folder of the document, without
    // the file name.
    EXPECT_EQ(browser.findChild<QLabel*>(QStringLiteral("m_docPath"))->toolTip(),
        QString::fromStdString(temp.path().string()));
    // 8000 samples at 8000 Hz make 1.0 s. The sample count is formatted with the default locale
    // here as well, because the thousands separator differs between machines.
    EXPECT_EQ(label(browser, "m_docLength"),
        QStringLiteral("1.0s \u00B7 %1 samples").arg(QLocale().toString(8000)));

    // The tree has three levels: the storage group, then the kind of media, then the files. Only
    // the third level stands for an entry.
    QStandardItemModel* tree = model(browser);
    ASSERT_EQ(tree->rowCount(), 1);
    EXPECT_EQ(tree->item(0)->text(), QStringLiteral("External files"));
    EXPECT_EQ(tree->item(0)->child(0)->text(), QStringLiteral("Audio"));
    EXPECT_EQ(tree->item(0)->child(0)->child(0, 0)->text(), QStringLiteral("voice.wav"));
    // One stream: nothing to adjust; the file can be shown and copied.
    EXPECT_FALSE(button(browser, "m_adjustOffsetButton")->isEnabled());
    EXPECT_TRUE(button(browser, "m_revealButton")->isEnabled());
    // The click goes to the host double, which records the path, so no file manager opens during
    // the test.
    button(browser, "m_revealButton")->click();
    EXPECT_EQ(host.revealed, QStringList { QString::fromStdString(source.string()) });

    // A group row clears the selection line and disables the file buttons.
    browser.findChild<QTreeView*>()->setCurrentIndex(tree->item(0)->index());
    EXPECT_TRUE(browser.findChild<QLabel*>(QStringLiteral("m_selectedPath"))->toolTip().isEmpty());
    EXPECT_FALSE(button(browser, "m_copyPathButton")->isEnabled());
}

TEST_F(ProjectMediaBrowserTest, ASecondTrackCanBeHandedToTheOffsetEditor)
{
    SessionHandle* window = open(writeFile("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16));
    // The added take becomes the first track; the document's audio, read as voice_8k.wav, the second.
    ASSERT_TRUE(window->addTake(writeFile("take.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT).string(), nullptr));
    // Without a row, or on the document's own file, which has no stream, the browser falls back to
    // stream 1. A row that has a stream hands over its own number, so voice_8k.wav gives 2.
    struct Case {
        const char* select; // empty: nothing selected
        uint32_t stream;
    } cases[] = { { "", 1 }, { "voice.wav", 1 }, { "take.wav", 1 }, { "voice_8k.wav", 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        // A new browser is needed for each case, because the click on the adjust button ends the
        // dialog with a result.
        ProjectMediaBrowser browser(nullptr, window);
        EXPECT_TRUE(button(browser, "m_adjustOffsetButton")->isEnabled());
        QTreeView* view = browser.findChild<QTreeView*>();
        // An invalid index clears any row the browser may have selected by itself, which the empty
        // case depends on.
        view->setCurrentIndex(QModelIndex());
        if (*c.select) {
            // The search must be recursive because the files sit two levels below the top rows.
            // The match is exact so that "voice.wav" cannot hit a longer name.
            const QModelIndexList found = model(browser)->match(model(browser)->index(0, 0), Qt::DisplayRole,
                QString::fromLatin1(c.select), 1, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            view->setCurrentIndex(found[0]);
        }
        // Every stream's offset shows; the document's own file has none.
        for (const ProjectMediaBrowser::MediaEntry& entry : browser.entries())
            EXPECT_EQ(entry.startText.isEmpty(), entry.stream == 0) << entry.name.toStdString();
        button(browser, "m_adjustOffsetButton")->click();
        EXPECT_EQ(browser.result(), ProjectMediaBrowser::AdjustOffsets);
        EXPECT_EQ(browser.offsetStream(), c.stream);
    }
}

TEST_F(ProjectMediaBrowserTest, MissingAndUnsavedDocuments)
{
    const auto source = writeFile("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SessionHandle* window = open(source);
    // The file is deleted after the session has opened it, so the browser still knows the entry
    // but finds nothing on disk. It has no size to show and nothing to reveal.
    QFile::remove(QString::fromStdString(source.string()));
    {
        ProjectMediaBrowser browser(nullptr, window);
        ASSERT_FALSE(browser.entries().isEmpty());
        for (const ProjectMediaBrowser::MediaEntry& entry : browser.entries()) {
            EXPECT_EQ(entry.group, ProjectMediaBrowser::MissingFiles) << entry.name.toStdString();
            EXPECT_TRUE(entry.sizeText.isEmpty());
        }
        EXPECT_FALSE(button(browser, "m_revealButton")->isEnabled());
    }
    // A session that never opened a file has no folder, so the tooltip says so instead of giving a
    // path.
    SessionHandle fresh(engine, environment, nullptr);
    ProjectMediaBrowser browser(nullptr, &fresh);
    EXPECT_EQ(
        browser.findChild<QLabel*>(QStringLiteral("m_docPath"))->toolTip(), QStringLiteral("not saved yet"));
}

TEST_F(ProjectMediaBrowserTest, AnOpenedVideoIsListedWithItsFormatAndStart)
{
    const QString clip = writeClip("clip.mp4");
    std::unique_ptr<SessionHandle> window = videoWindow();
    ASSERT_TRUE(window->openFile(clip.toStdString(), nullptr));
    ASSERT_TRUE(window->hasVideo());
    {
        // The inner scope destroys this browser before the clip is moved. The second browser below
        // is built afterwards and looks at the disk anew.
        ProjectMediaBrowser browser(nullptr, window.get());
        const std::vector<ProjectMediaBrowser::MediaEntry> video = videoEntries(browser);
        ASSERT_EQ(video.size(), 1u);
        EXPECT_EQ(video[0].name, QStringLiteral("clip.mp4"));
        // The expected path is normalized too, because entries hold normalized paths and the
        // temporary folder's spelling may differ.
        EXPECT_EQ(video[0].path, ProjectMediaBrowser::normalizedPath(clip));
        // These values follow from the ffmpeg arguments in writeClip: 320 by 240 pixels, 25 frames
        // per second and 2 seconds.
        EXPECT_EQ(video[0].formatText, QStringLiteral("320\u00D7240 \u00B7 25.00 fps \u00B7 2.0s"));
        EXPECT_EQ(video[0].stream, 65536u);
        EXPECT_EQ(video[0].group, ProjectMediaBrowser::ExternalFiles);
        EXPECT_FALSE(video[0].sizeText.isEmpty());
        // Sound and picture are two streams: each shows where it starts.
        EXPECT_EQ(video[0].startText, QStringLiteral("0.000 s"));
        for (const ProjectMediaBrowser::MediaEntry& entry : browser.entries())
            EXPECT_EQ(entry.startText.isEmpty(), entry.stream == 0) << entry.name.toStdString();

        // External files › Audio › clip.mp4, then External files › Video › clip.mp4.
        QStandardItemModel* tree = model(browser);
        ASSERT_GE(tree->rowCount(), 1);
        QStandardItem* external = tree->item(0);
        EXPECT_EQ(external->text(), QStringLiteral("External files"));
        // The clip is listed twice, once for its sound and once for its picture, so the external
        // group has two kinds, with audio first.
        ASSERT_EQ(external->rowCount(), 2);
        EXPECT_EQ(external->child(0)->text(), QStringLiteral("Audio"));
        QStandardItem* kind = external->child(1);
        EXPECT_EQ(kind->text(), QStringLiteral("Video"));
        ASSERT_EQ(kind->rowCount(), 1);
        EXPECT_EQ(kind->child(0, 0)->text(), QStringLiteral("clip.mp4"));
        // Column 0 holds the name, 1 the format and 3 the start. Moving a column in the browser
        // means changing these indexes.
        EXPECT_EQ(kind->child(0, 1)->text(), video[0].formatText);
        EXPECT_EQ(kind->child(0, 3)->text(), QStringLiteral("0.000 s"));

        // The video's row hands its stream to the offset editor.
        browser.findChild<QTreeView*>()->setCurrentIndex(kind->child(0, 0)->index());
        ASSERT_TRUE(button(browser, "m_adjustOffsetButton")->isEnabled());
        button(browser, "m_adjustOffsetButton")->click();
        // The same number as the entry's stream above: the selected row decides, where a fallback
        // would have given the audio's stream 1.
        EXPECT_EQ(browser.offsetStream(), 65536u);
    }

    // Moved away while the document is open: the video is still listed, as missing.
    ASSERT_TRUE(QFile::rename(clip, QString::fromStdString(temp.file("moved.mp4").string())));
    ProjectMediaBrowser browser(nullptr, window.get());
    const std::vector<ProjectMediaBrowser::MediaEntry> video = videoEntries(browser);
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0].name, QStringLiteral("clip.mp4"));
    EXPECT_EQ(video[0].group, ProjectMediaBrowser::MissingFiles);
    EXPECT_TRUE(video[0].sizeText.isEmpty());
    // The format text is unchanged although the file is gone from its path; just the size, which
    // needs the file on disk, is empty.
    EXPECT_EQ(video[0].formatText, QStringLiteral("320\u00D7240 \u00B7 25.00 fps \u00B7 2.0s"));
}

TEST_F(ProjectMediaBrowserTest, VideoFilesAreGroupedByHowTheStoreHoldsThem)
{
    const QString clip = writeClip("clip.mp4");
    std::unique_ptr<SessionHandle> window = videoWindow();
    writeFile("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The document itself is plain audio. The video files are then put into its store directly, so
    // that each way of holding a file can be chosen freely.
    ASSERT_TRUE(window->openFile(temp.file("voice.wav").string(), nullptr));
    DocumentVideoStore* store = window->videoMedia();
    ASSERT_NE(store, nullptr);
    // The unused file must stay last: the checks below match entries to cases by index, and an
    // unlisted case in the middle would shift the rest. Its group is never compared.
    struct Case {
        const char* name;
        int kind; // 0 the user's file, 1 the document's temporary copy, 2 a copy the document keeps
        bool used; // a block of the video track shows it
        int group;
    } cases[] = {
        { "outside.mp4", 0, true, ProjectMediaBrowser::ExternalFiles },
        { "pasted.mp4", 1, true, ProjectMediaBrowser::TemporaryFiles },
        { "take.mp4", 2, true, ProjectMediaBrowser::ProjectFiles },
        { "unused.mp4", 0, false, 0 },
    };
    DataManager::BlockIndexTable blocks(8000);
    int number = 0;
    for (const Case& c : cases) {
        const QString path = QString::fromStdString(temp.file(c.name).string());
        // Each case gets its own copy of the clip, so the names differ and can be told apart in
        // the list.
        ASSERT_TRUE(QFile::copy(clip, path));
        // A kept copy is added under a number given by the caller, while addFile picks the number
        // itself and takes a flag for a temporary copy. Both must return the running number, since
        // the blocks refer to files by it.
        const int added
            = c.kind == 2 ? store->addFileWithNumber(number, path, true) : store->addFile(path, c.kind == 1);
        ASSERT_EQ(added, number) << c.name;
        // The used files are numbers 0, 1 and 2, so their blocks begin with 0, 2000 and 4000. File
        // 3 gets no block.
        if (c.used)
            blocks.blocks.push_back({ 2000 * number, number, 0 });
        ++number;
    }
    // The table is assigned once it is complete. From here the document counts as having a video,
    // which the next line makes sure of before the browser is built.
    store->editList().table() = blocks;
    ASSERT_TRUE(window->hasVideo());

    ProjectMediaBrowser browser(nullptr, window.get());
    const std::vector<ProjectMediaBrowser::MediaEntry> video = videoEntries(browser);
    ASSERT_EQ(video.size(), 3u) << "the file no block shows is not listed";
    for (size_t i = 0; i < video.size(); ++i) {
        EXPECT_EQ(video[i].name, QLatin1String(cases[i].name));
        EXPECT_EQ(video[i].group, cases[i].group) << cases[i].name;
        EXPECT_EQ(video[i].stream, 65536u);
    }
    EXPECT_EQ(browser.entries().first().name, QStringLiteral("voice.wav")) << "the audio comes first";
}

} // namespace
