// Help > Open Sample File: the sample library, and the file chosen there opened as File > Open
// opens it.
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Window/MainWindow.h"
#include "MainWindow/Window/MainWindowServices.h"

void MainWindow::onHelpOpensamplefiles()
{
    if (AppEngine* e = engine())
        e->stopRecordingAndPlayback(true);
    const QString path = m_services.chooseSampleFile(*this);
    if (!path.isEmpty())
        openFile(path, 0, 0);
}
