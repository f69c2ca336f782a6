/*
 * Adds a second audio track to an open document through the menu command, with the file chooser
 * and the questions answered by the fixture's scripted prompts. The tests follow the track count,
 * the displayed track name and the remembered folder through a first addition, a refused and an
 * accepted replacement, and an unreadable file. Each file is chosen before its command is
 * triggered, since the command asks for it while it runs.
 */
#include "../Window/MainWindowFixture.h"

#include "MainWindow/Documents/DocumentView.h"
#include "Profiles/ActionID.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QFile>
#include <QSettings>

using namespace ActionID;

namespace {

class AddTrackTest : public MainWindowTest {
protected:
    // Half a second of the same noise in every file: the tracks align at once.
    QString noise(const std::string& name)
    {
        const std::filesystem::path file = temp.file(name);
        TestSupport::writeWav(file, TestSupport::whiteNoise(24000), 1, 48000, TestSupport::SampleFormat::Pcm16);
        return QString::fromStdString(file.string());
    }

    // Looks up the active view at each call, so a view must be open.
    FileSessionImplementation& document() { return window->activeView()->session().document(); }

    void addTrack(const QString& file)
    {
        prompts.openFile = file;
        window->getAction(ID_FILE_ADD_AUDIO_TRACK)->trigger();
        settle();
    }
};

TEST_F(AddTrackTest, AChosenFileBecomesTheSecondTrackAndAReplacementIsAskedFirst)
{
    const QString take = noise("take.wav");
    start();
    ASSERT_TRUE(window->openFile(take, 0, 0));
    ASSERT_EQ(document().trackCount(), 1);
    // A folder that no chosen file lies in shows whether adding a track overwrites the remembered
    // one.
    QSettings().setValue(QStringLiteral("lastpath"), QStringLiteral("/nowhere"));

    addTrack(noise("second.wav"));
    EXPECT_EQ(prompts.openTitles.value(0), QStringLiteral("Add Second Audio Track"));
    EXPECT_EQ(document().trackCount(), 2);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_TRUE(prompts.informations.isEmpty()) << "identical audio aligns";
    EXPECT_EQ(QSettings().value(QStringLiteral("lastpath")).toString(), QString::fromStdString(temp.path().string()));
    // Index 0 names the added track here, so this text changes only when that track is replaced.
    const QString added = document().trackDisplayName(0);

    // No keeps the track added before and the remembered folder.
    QSettings().setValue(QStringLiteral("lastpath"), QStringLiteral("/nowhere"));
    prompts.yes = false;
    addTrack(noise("third.wav"));
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_TRUE(prompts.questions[0].contains(added));
    // The question names the new file, so the file is chosen before the user is asked about the
    // replacement.
    EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("Adding third.wav will replace it")));
    EXPECT_EQ(document().trackDisplayName(0), added);
    EXPECT_EQ(QSettings().value(QStringLiteral("lastpath")).toString(), QStringLiteral("/nowhere"));

    prompts.yes = true;
    // third.wav was already written for the refused attempt, so its path is enough.
    addTrack(path("third.wav"));
    EXPECT_EQ(document().trackCount(), 2);
    EXPECT_NE(document().trackDisplayName(0), added);
}

TEST_F(AddTrackTest, AnUnreadableFileIsReportedAndAnEmptyDocumentTakesNoTrack)
{
    start();
    // The empty start-up recording takes no track: nothing is even asked.
    addTrack(noise("second.wav"));
    EXPECT_TRUE(prompts.openTitles.isEmpty());

    ASSERT_TRUE(window->openFile(noise("take.wav"), 0, 0));
    QFile broken(path("broken.wav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and can be opened, so the failure comes from its content.
    broken.write("not audio");
    broken.close();
    addTrack(path("broken.wav"));
    EXPECT_EQ(document().trackCount(), 1);
    ASSERT_EQ(prompts.warnings.size(), 1);
    EXPECT_EQ(prompts.warnings[0],
        QStringLiteral("Add Second Audio Track: Could not read the selected audio file:\n") + path("broken.wav"));
}

} // namespace
