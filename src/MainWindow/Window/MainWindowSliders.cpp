// The main window's note-slider commands that act on the active document's sliders.
#include "MainWindow/Window/MainWindow.h"

#include "Engine/Facade/AppEngine.h"

void MainWindow::onSlidersSelectall()
{
    if (AppEngine* engine = AppEngine::current(); engine && engine->implementation())
        engine->selectAllSliders();
}
