/*
 * Saves and then opens through the progress dialog on a real document, checking after each that
 * the graph engine's file-operation count and the wait-cursor depth are back at zero.
 */
#include "Dialogs/Export/Progress/FileProgressDialog.h"

#include "Rhi/Window/RhiGraphEngine.h"
#include "SessionFixture.h"
#include "Widgets/Cursors/UICursor.h"

#include <QFileInfo>

#include <sndfile.h>

#include <gtest/gtest.h>

namespace {

// The run operations on real documents: the result passes through, and the
// render pause and the wait cursor end afterwards.
class FileProgressRunTest : public SessionTest {
protected:
    // The engine is handed over by address, so the destructor takes it back before the graph
    // member is destroyed.
    FileProgressRunTest() { RhiGraphEngine::install(&graph); }
    ~FileProgressRunTest() override { RhiGraphEngine::install(nullptr); }
    RhiLocalGraphEngine graph;
};

TEST_F(FileProgressRunTest, SavingAndOpeningRunUnderThePauseAndTheWaitCursor)
{
    writeTone(temp.file("tone.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000, 48000);
    SessionHandle* session = open(temp.file("tone.wav"));
    ASSERT_NE(session, nullptr);

    FileProgressDialog saving(FileProgressDialog::SaveFile, nullptr, true);
    const std::string copy = temp.file("copy.flac").string();
    EXPECT_TRUE(saving.saveFile(*session, copy));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy)));
    EXPECT_TRUE(saving.header().contains(QStringLiteral("copy.flac")));
    EXPECT_EQ(graph.fileOperations(), 0);
    EXPECT_EQ(waitCursorDepth(), 0);

    // This open fails because the file does not exist, so the two counters are checked on the
    // failure path too, not just after a successful save.
    FileProgressDialog opening(FileProgressDialog::OpenFile);
    const std::string missing = temp.file("missing.wav").string();
    EXPECT_FALSE(opening.openFile(*session, missing));
    EXPECT_EQ(graph.fileOperations(), 0);
    EXPECT_EQ(waitCursorDepth(), 0);
}

} // namespace
