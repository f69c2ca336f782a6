// The export choices of the export dialogs are parts of "UserSettings.tsy": what one run chose
// is read again by the next.
#include "App/Export/AppExportHost.h"
#include "App/Settings/UserSettingsFile.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Window/ProgramWindowFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Saves the export choices through one settings file and loads them through another. The choices
// themselves live in the host, which both files reach through their registered parts, so each test
// changes and checks the host and not the file.
class ExportChoicesSettings : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        start();
        host = AppExportHost::current();
        ASSERT_NE(host, nullptr);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so the host can still
        // be null here.
        if (host) {
            host->setAudioExportOptions({});
            host->setVideoExportOptions({});
            host->imageOptions() = {};
        }
    }

    QString dataFolder() const { return QString::fromStdString(temp.path().string()) + QStringLiteral("/"); }
    // A fresh settings file over the data folder, as the program makes at its start.
    std::unique_ptr<UserSettingsFile> loadSettings() const
    {
        // The returned file is of little interest in itself: loading it has the effect of writing
        // the stored choices into the host. The parts are registered before the load, so that the
        // document knows them when it reads the file.
        auto file = std::make_unique<UserSettingsFile>(dataFolder());
        AppExportHost::registerSettingsParts(file->document());
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a pointer.
        EXPECT_EQ(file->loadUserFile(nullptr), UserSettingsFile::ReadResult::Loaded);
        return file;
    }

    AppExportHost* host = nullptr;
};

TEST_F(ExportChoicesSettings, TheChoicesOfARunAreReadAgainAfterARestart)
{
    Options::AudioExportOptions audio;
    audio.format = 6;
    audio.useRecordingFolder = false;
    audio.exportPath = QStringLiteral("/tmp/exports");
    host->setAudioExportOptions(audio);
    Options::VideoExportOptions video;
    video.quality = 3;
    video.includeAudio = false;
    host->setVideoExportOptions(video);
    // This is a reference to the host's own options, so the assignments below take effect at once.
    // The audio and video choices are filled in as local copies and need their setters.
    Options::ImageExportOptions& image = host->imageOptions();
    image.setImageFormat(Options::ImageExportOptions::Jpeg);
    image.jpegQuality = 55;
    image.baseName = QStringLiteral("shot");

    UserSettingsFile file(dataFolder());
    AppExportHost::registerSettingsParts(file.document());
    ASSERT_TRUE(file.save(nullptr));
    QFile written(file.path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    for (const char* element : { "<AudioExport", "<VideoExport", "<ImageExport" })
        EXPECT_TRUE(text.contains(element)) << element;

    // The next run starts from the built-in choices.
    host->setAudioExportOptions({});
    host->setVideoExportOptions({});
    host->imageOptions() = {};
    const std::unique_ptr<UserSettingsFile> next = loadSettings();

    EXPECT_EQ(host->audioExportOptions().format, 6);
    EXPECT_FALSE(host->audioExportOptions().useRecordingFolder);
    EXPECT_EQ(host->audioExportOptions().exportPath, QStringLiteral("/tmp/exports"));
    EXPECT_EQ(host->videoExportOptions().quality, 3);
    EXPECT_FALSE(host->videoExportOptions().includeAudio);
    EXPECT_EQ(host->imageOptions().imageFormat, Options::ImageExportOptions::Jpeg);
    EXPECT_EQ(host->imageOptions().jpegQuality, 55);
    EXPECT_EQ(host->imageOptions().baseName, QStringLiteral("shot"));
}

} // namespace
