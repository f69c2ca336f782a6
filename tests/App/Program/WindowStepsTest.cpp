// Steps on the program's window after its full start-up, in the probe host, which ends the
// process at once after the step (without the shutdown's save): what is on disk then is what the
// step wrote.
#include "ProgramHome.h"

#include "TestSupport/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

ProgramHome::Result runProbe(const ProgramHome& home, const QString& mode)
{
    auto probe = home.start(QStringLiteral(TSV_PROBE_PATH), { mode });
    ProgramHome::Result result;
    if (!probe->waitForFinished(180000)) {
        probe->kill();
        probe->waitForFinished();
        return result;
    }
    result.exitCode = probe->exitCode();
    result.crashed = probe->exitStatus() == QProcess::CrashExit;
    result.out = QString::fromUtf8(probe->readAllStandardOutput());
    result.err = QString::fromUtf8(probe->readAllStandardError());
    return result;
}

TEST(WindowSteps, ClosingTheSettingsWindowWritesTheUserSettings)
{
    ProgramHome home;
    const ProgramHome::Result result = runProbe(home, QStringLiteral("settings-close"));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    ASSERT_FALSE(result.crashed);
    // Closed on Keyboard Shortcuts, the tenth page: its position is in the file.
    const std::string settings = TestSupport::readFile(home.file(QStringLiteral("UserSettings.tsy")).toStdString());
    EXPECT_NE(settings.find("lastOptionsPage=\"9\""), std::string::npos) << settings;
}

TEST(WindowSteps, TheSupportRequestLogsSavesTheSettingsAndFlushesTheLogBeforeItsForm)
{
    ProgramHome home;
    const ProgramHome::Result result = runProbe(home, QStringLiteral("support-request"));
    ASSERT_EQ(result.exitCode, 0) << "the form did not show\n" << result.err.toStdString();
    ASSERT_FALSE(result.crashed);
    EXPECT_NE(home.readLog(1).find("Sending support request..."), std::string::npos) << home.readLog(1);
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("UserSettings.tsy")))) << "the form attaches the saved settings";
}

// Every point where a higher layer installs what a lower one declares joins the list as it is
// linked in; after the program's start-up none may be empty.
TEST(WindowSteps, TheStartUpLeavesNoInstallationPointEmpty)
{
    ProgramHome home;
    const ProgramHome::Result result = runProbe(home, QStringLiteral("installation-points"));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    std::map<std::string, bool> installed;
    const QRegularExpression line(
        QStringLiteral("^installation point (.+): (installed|empty)$"), QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(result.out); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        installed[found.captured(1).toStdString()] = found.captured(2) == QStringLiteral("installed");
    }
    // Points of every kind are listed: hosts of the main window, sources of the settings layer,
    // the main window's texts, the main window's registry.
    for (const char* name :
        { "MainWindowTexts", "SpectralColorSource", "RulerLabelCache::FontSource", "DataExportTimeFormatter",
            "OverlayAtlases", "FontTable::NotationSource", "MainWindowCommandHost", "ExportHost",
            "RhiGraphEngine", "DialogHelpButton::Opener", "FileSessionManager::MainAppWindow" })
        EXPECT_EQ(installed.count(name), 1u) << name << " is not listed:\n" << result.out.toStdString();
    std::vector<std::string> empty;
    for (const auto& [name, isInstalled] : installed)
        if (!isInstalled)
            empty.push_back(name);
    EXPECT_EQ(empty, std::vector<std::string> {});
}

} // namespace
