/*
 * Checks what saveSilently() does with a modified document: which file it writes, what it returns,
 * and whether the modified flag, the window title and the log change. The fixture sends the log to
 * a temporary folder, and the fake host records each write it is asked for and can be scripted to
 * fail or cancel. A test opens the container, marks the document modified and then saves. The
 * tests that loop over cases reset the window at the end of a round, so that the next round opens
 * a new one.
 */
#include "Support/GraphFixture.h"

#include "Core/Log/Logger.h"
#include "Session/Document/SessionHandle.h"

#include <QFile>
#include <QTemporaryDir>

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using SaveResult = GraphViewHost::SaveResult;

// The first channel of a sound file; empty when it does not open.
std::vector<float> readSamples(const std::filesystem::path& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    // Samples of all channels lie interleaved here, so the buffer needs frames times channels
    // floats, while sf_readf_float counts in whole frames.
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    std::vector<float> first(size_t(info.frames));
    // Takes sample 0 of each frame; with two channels that is index 0, 2, 4 and so on.
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = frames[i * size_t(info.channels)];
    return first;
}

class SilentSaveTest : public GraphTest {
protected:
    SilentSaveTest()
    {
        Logger::getInstance()->open(logFolder.filePath("test.log"), Logger::Debug, true);
    }
    // The logger is a singleton that outlives the test. This body runs before the members are
    // destroyed, so the log file is let go before logFolder removes its directory.
    ~SilentSaveTest() override { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }

    QString logText() const
    {
        // Flushing first brings lines still buffered by the logger into the file that is read
        // next.
        Logger::getInstance()->flush();
        QFile log(logFolder.filePath("test.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    QString tonePath() const { return QString::fromStdString(temp.file("tone.wav").string()); }
    // The window's container on a new document, holding file when one is given.
    void reopen(const std::filesystem::path& file)
    {
        // The session is fetched while the view still exists, and is closed after the view on it
        // is deleted. The new view then has to go into both container and window->container, since
        // both pointers still name the deleted one.
        FileSession* old = container->session();
        delete container;
        engine.closeSession(old);
        container = new TrevalonGraphView(window.get(), nullptr);
        window->container = container;
        if (!file.empty()) {
            ASSERT_TRUE(handle()->openFile(file.string(), nullptr));
        }
    }

    QTemporaryDir logFolder;
};

} // namespace

TEST_F(SilentSaveTest, AModifiedDocumentIsWrittenInItsOwnFileWithItsAudio)
{
    TrevalonGraphView* view = openContainer();
    handle()->setModified();
    // Zeroed after setModified(), so that the count of 1 below belongs to the save alone.
    host.titleUpdates = 0;
    EXPECT_TRUE(view->saveSilently());
    EXPECT_EQ(host.writes, QStringList { tonePath() });
    EXPECT_FALSE(handle()->isModified());
    EXPECT_EQ(host.titleUpdates, 1);

    // The store read the file it was written over: the tone is all there.
    const std::vector<float> samples = readSamples(temp.file("tone.wav"));
    ASSERT_EQ(samples.size(), 44100u);
    // A period of the tone is about 100.2 samples, so a step of 997 falls just short of ten
    // periods. The 45 checked samples therefore move through the phases of the wave instead of
    // hitting the same one.
    for (size_t i = 0; i < samples.size(); i += 997)
        EXPECT_NEAR(samples[i], 0.5 * std::sin(2.0 * M_PI * 440.0 * double(i) / 44100.0), 1e-3) << i;

    // Nothing to save: no write, and still true.
    EXPECT_TRUE(view->saveSilently());
    // The one entry is from the first save; the second call added none.
    EXPECT_EQ(host.writes.size(), 1);
}

TEST_F(SilentSaveTest, WhatWouldNeedADialogIsNotSaved)
{
    // The file is a function because it must run inside the round: it copies the tone of the
    // opened fixture or saves through the current handle.
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> file;
    };
    const Case cases[] = {
        { "a new document without a file", [] { return std::filesystem::path(); } },
        { "a file whose folder is gone",
            [this] {
                const std::filesystem::path folder = temp.file("gone");
                std::filesystem::create_directories(folder);
                std::filesystem::copy_file(
                    temp.file("tone.wav"), folder / "tone.wav", std::filesystem::copy_options::overwrite_existing);
                return folder / "tone.wav";
            } },
        // One MP3 file cannot keep the edits: it would first become a project.
        { "an MP3 file",
            [this] {
                const std::filesystem::path mp3 = temp.file("take.mp3");
                EXPECT_TRUE(handle()->saveFileAs(mp3.string(), nullptr, nullptr, FrameRange()));
                return mp3;
            } },
    };
    // The order in a round matters: the file is made with the first document open, reopened in a
    // new session, and only then loses its folder, because openFile() has to succeed first. For
    // the empty path parent_path() is empty too, so nothing is removed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openContainer();
        const std::filesystem::path file = c.file();
        reopen(file);
        if (file.parent_path() == temp.file("gone"))
            std::filesystem::remove_all(file.parent_path());
        handle()->setModified();
        host.writes.clear();
        EXPECT_FALSE(container->saveSilently());
        EXPECT_TRUE(host.writes.isEmpty());
        EXPECT_TRUE(handle()->isModified());
        window.reset();
    }
}

TEST_F(SilentSaveTest, AFailedSaveIsLoggedAndKeepsTheChanges)
{
    struct Case {
        SaveResult result;
        bool logged;
    };
    for (const Case c : { Case { SaveResult::Failed, true }, Case { SaveResult::Cancelled, false } }) {
        SCOPED_TRACE(c.logged);
        TrevalonGraphView* view = openContainer();
        handle()->setModified();
        host.scriptedSave = c.result;
        host.titleUpdates = 0;
        // Both rounds share one log file. Searching from this length on keeps the message of the
        // Failed round from being found again in the Cancelled round.
        const qsizetype logged = logText().size();
        EXPECT_FALSE(view->saveSilently());
        EXPECT_TRUE(handle()->isModified());
        EXPECT_EQ(host.titleUpdates, 0);
        EXPECT_EQ(logText().mid(logged).contains(
                      QStringLiteral("There was an error saving the file: %1").arg(tonePath())),
            c.logged);
        window.reset();
    }
}

TEST_F(SilentSaveTest, OnlyADocumentThatIsAProjectAlreadyIsSavedAsOne)
{
    TrevalonGraphView* view = openContainer();
    const QString project = QString::fromStdString(temp.file("song.tqproj").string());
    // This save goes straight to the handle and leaves no entry in host.writes, so the single
    // entry expected below is the silent save.
    ASSERT_TRUE(handle()->saveProject(project.toStdString(), nullptr, false));
    ASSERT_TRUE(handle()->isProject());
    handle()->setModified();
    EXPECT_TRUE(view->saveSilently());
    EXPECT_EQ(host.writes, QStringList { project + QStringLiteral(" (project)") });
    EXPECT_FALSE(handle()->isModified());
}

TEST_F(SilentSaveTest, WithoutAMainWindowTheDocumentSavesItself)
{
    TrevalonGraphView* view = openContainer();
    handle()->setModified();
    // With no host installed there is no write list to look at, so the test reads the modified
    // flag and the length of the file instead.
    GraphViewHost::install(nullptr);
    EXPECT_TRUE(view->saveSilently());
    EXPECT_FALSE(handle()->isModified());
    EXPECT_EQ(readSamples(temp.file("tone.wav")).size(), 44100u);
}
