#pragma once

#include "Remote/Gui/RemoteCapture.h"

class AppExportHost;

// window.grab's view of the program: the main window's graph window rendered offscreen, the
// picture the image export would save with its stored choices, and the export profile written
// beside a grab.
// Threads: GUI thread only. Owned by the export host.
class AppRemoteCapture : public RemoteCapture {
public:
    explicit AppRemoteCapture(AppExportHost& host);

    bool hasGraphWindow() const override;
    QImage grabGraphWindow() override;
    bool hasExportView() const override;
    QImage captureExportImage() override;
    QString writeExportProfile(const QString& imagePath) override;

private:
    AppExportHost& m_host;
};
