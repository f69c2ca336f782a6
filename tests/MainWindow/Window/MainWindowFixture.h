/*
 * Gives window tests a real MainWindow whose surroundings are under the test's control. A test
 * fills in the public fields of the services and prompts doubles, calls start() or makeWindow(),
 * acts on the window, and then reads the counters and recorded texts. The doubles answer at once
 * from those fields, so no dialog waits for a user.
 */
#pragma once

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPrompts.h"
#include "MainWindow/Documents/GraphDocumentViewFactory.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"
#include "Session/Document/SessionEnvironment.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <QStringList>

class QMenu;

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Lets a failed comparison print the text in quotes; GoogleTest finds this function by the type of
// its argument.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The defaults describe a quiet start: set-up is allowed, there are no files to open, and remote
// control, recording and web links are off.
struct ServicesDouble : MainWindowServices {
    bool mainWindowSetUpAllowed() const override { return setUpAllowed; }
    // Taking empties the list, so files handed over once are not opened again by a later call.
    QStringList takeCommandLineFiles() override { return std::exchange(files, {}); }
    QStringList takePendingOpenFiles() override { return std::exchange(pending, {}); }
    QString launchFolder() const override { return launch; }
    MarkerDB* markerDatabase() const override { return database; }
    QString dataFolder() const override { return data; }
    bool remoteControlOn() const override { return remote; }
    bool recordAtStartup() const override { return record; }
    void applySettingsSchema(const SettingsSchema& profile) override
    {
        ++appliedProfiles;
        // Keeps the address and not a copy, so it tells which profile was applied and is valid
        // only while that profile exists.
        lastProfile = &profile;
    }
    void startRemoteControl(MainWindow&) override { ++remoteStarts; }
    bool webLinksEnabled() const override { return webLinks; }
    void openWebLink(MainWindow&) override { ++webLinkOpens; }
    void checkForUpdates(MainWindow&) override { ++updateChecks; }

    bool setUpAllowed = true;
    QStringList files;
    QStringList pending;
    QString launch;
    MarkerDB* database = nullptr;
    QString data;
    bool remote = false;
    bool record = false;
    int appliedProfiles = 0;
    const SettingsSchema* lastProfile = nullptr;
    int remoteStarts = 0;
    bool webLinks = false;
    int webLinkOpens = 0;
    int updateChecks = 0;
};

// Scripted answers; every question and message is recorded.
struct PromptsDouble : DocumentPrompts {
    SaveAnswer askSaveChanges(QWidget*, const QString& name) override
    {
        saveQuestions << name;
        // A question without a scripted answer is still recorded and gets Cancel. Scripted answers
        // are used up from the front, one for each question.
        if (saveAnswers.empty())
            return SaveAnswer::Cancel;
        const SaveAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    QString askSavePath(
        QWidget*, const QString&, const QString& suggested, const QString&, const QString& selected) override
    {
        // What the caller proposes is recorded, while the answer is savePath whatever the proposal
        // was.
        suggestedPaths << suggested;
        selectedFilters << selected;
        return savePath;
    }
    QStringList askOpenFiles(QWidget*, const QString& title, const QString&, const QString& filter,
        QString& folder) override
    {
        openTitles << title;
        openFilters << filter;
        // The folder is passed by reference and is overwritten, as a dialog would report the
        // folder the user ended up in.
        folder = openFolder;
        return openFiles;
    }
    QString askOpenFile(QWidget*, const QString& title, const QString&, const QString&) override
    {
        openTitles << title;
        return openFile;
    }
    void showWarning(QWidget*, const QString& title, const QString& text) override
    {
        warnings << title + QStringLiteral(": ") + text;
        // Runs after the text is recorded and before the caller continues, so a test can act at
        // the moment the warning would be on screen.
        if (onWarning)
            onWarning();
    }
    void showCritical(QWidget*, const QString& title, const QString& text) override
    {
        criticals << title + QStringLiteral(": ") + text;
    }
    bool showInformationWithAction(QWidget*, const QString& title, const QString& text, const QString&) override
    {
        informations << title + QStringLiteral(": ") + text;
        // False means that the offered action is not chosen. The text joins the same list as plain
        // information messages.
        return false;
    }
    bool askYesNo(QWidget*, const QString& title, const QString& text) override
    {
        questions << title + QStringLiteral(": ") + text;
        // One answer serves all yes-or-no questions until the test changes it; the default is no.
        return yes;
    }
    void showInformation(QWidget*, const QString& title, const QString& text) override
    {
        informations << title + QStringLiteral(": ") + text;
    }

    std::deque<SaveAnswer> saveAnswers;
    QStringList questions;
    bool yes = false;
    QStringList saveQuestions;
    QString savePath;
    QStringList suggestedPaths;
    QStringList selectedFilters;
    QStringList openFiles;
    QString openFolder;
    QString openFile;
    QStringList openTitles;
    QStringList openFilters;
    QStringList warnings;
    QStringList criticals;
    QStringList informations;
    std::function<void()> onWarning;
};

// A real main window over an engine whose documents are the session layer's, with the
// settings store emptied first.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Constructs and initialises the window.
    MainWindow& makeWindow();
    // Shows the window and lets the deferred start-up and its second stage run.
    void start();
    // A 48 kHz mono WAV file with a tone of the given length.
    std::filesystem::path tone(const std::string& name, int frames = 4800);
    QString path(const std::string& name) const;
    QStringList tabTexts() const;
    void settle(int rounds = 5);
    // The visible "&n name" entries of a menu (recent files, window list).
    static QStringList numberedEntries(QMenu* menu);

    // The order of these members matters, since they are destroyed from last to first: the
    // temporary folder outlives everything that may use files in it.
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
    ServicesDouble services;
    PromptsDouble prompts;
    // Holds on to the prompts, so it has to be declared after them.
    GraphDocumentViewFactory views { prompts };
    // Null until makeWindow() or start(), which leaves a test time to set up the services and
    // prompts the window will ask. Declared last because it uses the services, views and prompts
    // above.
    std::unique_ptr<MainWindow> window;
};
