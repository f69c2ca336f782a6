// The transport commands of a document window.
#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QAction>

namespace {
// Play commands closer together than this (key repeat) are dropped.
constexpr qint64 kPlayDebounceMs = 81;
}

void TrevalonGraphView::OnToolsRewindToStart()
{
    if (AppEngine* app = engine())
        app->goToStart(false);
}

void TrevalonGraphView::OnToolsPlay()
{
    AppEngine* app = engine();
    if (!app)
        return;
    // Every dropped command restarts the timer, so a burst reaches the engine once.
    const bool drop = m_playTimer.isValid() && m_playTimer.elapsed() < kPlayDebounceMs;
    m_playTimer.restart();
    if (!drop)
        app->onPlayCommand(true);
}

void TrevalonGraphView::OnToolsStopAnalyzer()
{
    AppEngine* app = engine();
    if (!app)
        return;
    app->onStopCommand();
    app->stopRecordingAndPlayback(true);
    refreshActions();
}

void TrevalonGraphView::OnToolsStartAnalyzer()
{
    if (AppEngine* app = engine())
        app->onRecordCommand();
}

void TrevalonGraphView::OnToolsForwardToEnd()
{
    if (AppEngine* app = engine())
        app->goToEnd(false);
}

void TrevalonGraphView::OnToolsLoopSelection()
{
    AppEngine* app = engine();
    if (!app)
        return;
    Options::KalventGraphOptions& options = app->getOptions();
    app->setLoopSelection(!options.loopSelection);
    options.notifyOptionsChanged(nullptr);
}

void TrevalonGraphView::OnUpdateToolsLoopSelection(QAction* action)
{
    AppEngine* app = engine();
    action->setCheckable(true);
    action->setChecked(app && app->getOptions().loopSelection);
}
