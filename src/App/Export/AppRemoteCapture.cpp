/*
 * Takes pictures of the program on request: the graph window alone, or the picture of the image
 * export with the host's stored options. The window and the session are looked up in the host at
 * each call, and a missing graph window gives a null image.
 */
#include "App/Export/AppRemoteCapture.h"

#include "App/Export/AppExportHost.h"
#include "App/Views/Analysis/SynchronousWindowAnalysis.h"
#include "Dialogs/Export/Capture/WindowCapture.h"
#include "Dialogs/Export/Capture/WindowCaptureScope.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/SessionHandle.h"

AppRemoteCapture::AppRemoteCapture(AppExportHost& host)
    : m_host(host)
{
}

bool AppRemoteCapture::hasGraphWindow() const
{
    return m_host.renderWindow() != nullptr;
}

QImage AppRemoteCapture::grabGraphWindow()
{
    RhiMdiParentWindow* render = m_host.renderWindow();
    return render ? render->grabOpaqueImage() : QImage();
}

bool AppRemoteCapture::hasExportView() const
{
    return m_host.activeSession() != nullptr;
}

QImage AppRemoteCapture::captureExportImage()
{
    WindowCaptureScope scope;
    scope.mainWindow = m_host.mainWindow();
    scope.host = &m_host;
    scope.options = &m_host.imageOptions();
    m_host.prepareExportArea();
    // The picture that the image export saves shows the spectrogram whole.
    SynchronousWindowAnalysis synchronous(m_host.activeSession());
    // Runs after the export area is marked and before the picture is taken; the local object stays
    // alive until the return below has made its image.
    synchronous.settle();
    return WindowCapture::captureExportImage(scope, m_host.imageOptions());
}

QString AppRemoteCapture::writeExportProfile(const QString& imagePath)
{
    return ExportProfileWriter::writeExportProfile(imagePath);
}
