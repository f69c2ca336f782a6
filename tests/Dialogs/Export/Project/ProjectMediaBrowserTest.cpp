// The media browser over real documents and files, and its text rules.
#include "Dialogs/Export/Project/ProjectMediaBrowser.h"

#include "Media/MediaHostDouble.h"
#include "SessionFixture.h"
#include "Support/QStringPrinter.h"

#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

class ProjectMediaBrowserTest : public SessionTest {
protected:
    std::filesystem::path writeFile(const char* name, int format, int frames = 8000)
    {
        const auto path = temp.file(name);
        writeTone(path, format, 1, 8000, frames);
        return path;
    }
    static QStandardItemModel* model(ProjectMediaBrowser& browser)
    {
        return qobject_cast<QStandardItemModel*>(browser.findChild<QTreeView*>()->model());
    }
    static QPushButton* button(ProjectMediaBrowser& browser, const char* name)
    {
        return browser.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString label(ProjectMediaBrowser& browser, const char* name)
    {
        return browser.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    MediaHostDouble host;
};

TEST(ProjectMediaBrowserTextTest, SizesChannelsAndParts)
{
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
    EXPECT_EQ(ProjectMediaBrowser::channelsText(0), QString());
    EXPECT_EQ(ProjectMediaBrowser::channelsText(6), QStringLiteral("6 channels"));
    EXPECT_EQ(
        ProjectMediaBrowser::joinParts({ "8000 Hz", "", "mono" }), QStringLiteral("8000 Hz \u00B7 mono"));
    EXPECT_EQ(
        ProjectMediaBrowser::normalizedPath(QStringLiteral("/tmp/a/../b//c/")), QStringLiteral("/tmp/b/c"));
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
        EXPECT_EQ(ProjectMediaBrowser::bitDepthText(path, 2), QLatin1String(c.text)) << c.name;
    }
    // Without a readable file the store's format code decides.
    EXPECT_EQ(
        ProjectMediaBrowser::bitDepthText(QStringLiteral("/nonexistent.wav"), 1), QStringLiteral("24 bit"));
}

TEST_F(ProjectMediaBrowserTest, ListsTheDocumentsFileAndSummary)
{
    const auto source = writeFile("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24);
    SessionHandle* window = open(source);
    ProjectMediaBrowser browser(nullptr, window);
    ASSERT_EQ(browser.entries().size(), 1);
    const ProjectMediaBrowser::MediaEntry& entry = browser.entries()[0];
    EXPECT_EQ(entry.name, QStringLiteral("voice.wav"));
    EXPECT_EQ(entry.group, ProjectMediaBrowser::ExternalFiles);
    EXPECT_EQ(entry.stream, 1u);
    EXPECT_EQ(entry.formatText, QStringLiteral("8000 Hz \u00B7 24 bit \u00B7 mono"));
    EXPECT_TRUE(entry.startText.isEmpty());
    EXPECT_FALSE(entry.sizeText.isEmpty());
    EXPECT_EQ(label(browser, "m_docStorage"), QStringLiteral("media file \u00B7 unmodified"));
    EXPECT_EQ(browser.findChild<QLabel*>(QStringLiteral("m_docPath"))->toolTip(),
        QString::fromStdString(temp.path().string()));
    EXPECT_EQ(label(browser, "m_docLength"),
        QStringLiteral("1.0s \u00B7 %1 samples").arg(QLocale().toString(8000)));

    QStandardItemModel* tree = model(browser);
    ASSERT_EQ(tree->rowCount(), 1);
    EXPECT_EQ(tree->item(0)->text(), QStringLiteral("External files"));
    EXPECT_EQ(tree->item(0)->child(0)->text(), QStringLiteral("Audio"));
    EXPECT_EQ(tree->item(0)->child(0)->child(0, 0)->text(), QStringLiteral("voice.wav"));
    // One stream: nothing to adjust; the file can be shown and copied.
    EXPECT_FALSE(button(browser, "m_adjustOffsetButton")->isEnabled());
    EXPECT_TRUE(button(browser, "m_revealButton")->isEnabled());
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
    struct Case {
        const char* select; // empty: nothing selected
        uint32_t stream;
    } cases[] = { { "", 1 }, { "voice.wav", 1 }, { "take.wav", 1 }, { "voice_8k.wav", 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.select);
        ProjectMediaBrowser browser(nullptr, window);
        EXPECT_TRUE(button(browser, "m_adjustOffsetButton")->isEnabled());
        QTreeView* view = browser.findChild<QTreeView*>();
        view->setCurrentIndex(QModelIndex());
        if (*c.select) {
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
    SessionHandle fresh(engine, environment, nullptr);
    ProjectMediaBrowser browser(nullptr, &fresh);
    EXPECT_EQ(
        browser.findChild<QLabel*>(QStringLiteral("m_docPath"))->toolTip(), QStringLiteral("not saved yet"));
}

} // namespace
