/*
 * Sets up and takes down the real main window for the tests. The constructor connects the engine
 * to a temporary folder, start() makes the window if needed, shows it and lets its timers run, and
 * the remaining helpers write test sounds or read back what the menus and tabs show.
 */
#include "MainWindowFixture.h"

#include "Engine/Facade/EngineAudioFactory.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Tabs/MdiParentWidget.h"

#include <QCoreApplication>
#include <QSettings>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include <cmath>
#include <vector>

MainWindowTest::MainWindowTest()
{
    // Settings left by an earlier test would otherwise reach this window.
    QSettings().clear();
    TestSupport::createDocumentEngine(engine, environment, cacheFolder, temp, nullptr);
    services.launch = QString::fromStdString(temp.path().string());
    services.data = path("data");
}

MainWindowTest::~MainWindowTest()
{
    // The window goes before the settings are cleared, so whatever it stores while closing is
    // wiped too.
    window.reset();
    QSettings().clear();
}

MainWindow& MainWindowTest::makeWindow()
{
    window = std::make_unique<MainWindow>(services, views, prompts);
    window->initialize();
    return *window;
}

// Each round runs the event loop, so the default of 5 rounds gives about 100 ms.
void MainWindowTest::settle(int rounds)
{
    // Long enough for the 25 ms layout and action timers.
    for (int i = 0; i < rounds; ++i)
        QTest::qWait(20);
}

QStringList MainWindowTest::numberedEntries(QMenu* menu)
{
    // Matches entries such as "&3 take.wav": an ampersand, digits and a space at the start.
    static const QRegularExpression numbered(QStringLiteral("^&\\d+ "));
    QStringList shown;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && numbered.match(action->text()).hasMatch())
            shown << action->text();
    }
    return shown;
}

void MainWindowTest::start()
{
    if (!window)
        makeWindow();
    window->show();
    settle();
}

std::filesystem::path MainWindowTest::tone(const std::string& name, int frames)
{
    std::vector<float> samples(static_cast<size_t>(frames));
    // A 440 Hz sine at half of full scale; the default 4800 frames last 0.1 s, which is 44 whole
    // periods.
    for (int i = 0; i < frames; ++i)
        samples[static_cast<size_t>(i)] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / 48000.0));
    const std::filesystem::path file = temp.file(name);
    TestSupport::writeWav(file, samples, 1, 48000, TestSupport::SampleFormat::Pcm16);
    return file;
}

QString MainWindowTest::path(const std::string& name) const
{
    return QString::fromStdString(temp.file(name).string());
}

QStringList MainWindowTest::tabTexts() const
{
    QStringList texts;
    DocumentPanes* panes = window->documentPanes();
    // Without panes the list stays empty, and a pane whose tab bar is hidden adds no texts.
    for (int pane = 0; panes && pane < 2; ++pane) {
        QTabBar* bar = panes->tabs()->tabBar(pane);
        for (int i = 0; bar->isVisible() && i < bar->count(); ++i)
            texts << bar->tabText(i);
    }
    return texts;
}
