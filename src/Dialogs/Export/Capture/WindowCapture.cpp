/*
 * Produces the export pictures and writes them to disk. captureAndSaveImage runs the whole path:
 * it picks one of the grab functions by target and source mode, draws the cursor in, builds the
 * file name from the active document, saves, and adds the profile. captureExportImage stops after
 * the picture. The pieces share no state beyond the scope passed in; a null QImage is the sign of
 * failure between them. Image sizes are in device pixels, while painter and cursor positions are
 * logical ones, so the device pixel ratio is set or reset deliberately at each step.
 */
#include "Dialogs/Export/Capture/WindowCapture.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Capture/BackgroundWidget.h"
#include "Dialogs/Export/Capture/CaptureHost.h"
#include "Dialogs/Export/Capture/WindowCaptureScope.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Colors/ColorTable.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace WindowCapture {

namespace {

constexpr int backgroundColourId = 7;
constexpr int settleMs = 250;
constexpr int backgroundTimeoutMs = 749;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WindowCapture)
};

// Window id 0 means the screen itself, so the result holds whatever is visible in rect, other
// windows included. That is why captureWindowScreen arranges the windows first.
QImage grabScreenRect(QScreen* screen, const QRect& rect, double ratio)
{
    QPixmap pixmap = screen->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap.toImage();
}

// A hidden or zero-sized panel counts as absent, so captureViewArea needs to test only the
// pointer.
QWidget* visiblePanel(const WindowCaptureScope& scope)
{
    QWidget* panel = scope.host ? scope.host->vowelChartPanel() : nullptr;
    if (!panel || !panel->isVisible() || panel->width() < 1 || panel->height() < 1)
        return nullptr;
    return panel;
}

} // namespace

bool saveImage(const QImage& picture, const QString& path, int quality, QString& reason)
{
    // Encoded in memory first: a file device buffers the last bytes and would only fail to write
    // them once the file is already complete in name.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    writer.setQuality(quality);
    // An encoding error is found before path is touched. Both kinds of failure leave their text in
    // reason and end in the same log line.
    if (!writer.write(picture))
        reason = writer.errorString();
    else if (IO::writeWholeFile(path, bytes, reason))
        return true;
    logErrorQString(QStringLiteral("WindowCapture: cannot write '%1': %2").arg(path, reason));
    return false;
}

QImage grabWidgetImage(QWidget* window, QPoint& point)
{
    window->raise();
    window->activateWindow();
    // Lets the raise and pending repaints take effect before the widget is rendered.
    QCoreApplication::processEvents();
    const QPixmap pixmap = window->grab();
    // grab renders the widget without its window frame, so the widget's own coordinates fit the
    // picture with no offset.
    point = window->mapFromGlobal(QCursor::pos());
    return pixmap.toImage();
}

QImage captureWindowScreen(const WindowCaptureScope& scope, QPoint& point)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        logErrorText("Could not initialize screen capture.");
        return QImage();
    }
    QWidget* window = scope.mainWindow;
    const double ratio = window->devicePixelRatioF();
    const bool includeMenu = scope.options && scope.options->includeMenu;
    QRect frame;
    QRect strip;
    if (scope.host)
        scope.host->windowFrameGeometry(window, includeMenu, &frame, &strip);
    else
        frame = window->frameGeometry();

    // point arrives relative to the client area, but the picture begins at the top of the frame.
    // With the frame top at 100 and the client top at 131, a y of 40 becomes 71.
    point.ry() += std::abs(frame.top() - window->geometry().top());

    auto* background = new BackgroundWidget;
    background->setGeometry(frame);
    background->show();
    QElapsedTimer waited;
    waited.start();
    // BackgroundWidget::showEvent ends this wait. Once more than 749 ms have passed the loop gives
    // up with a warning and the capture goes on, so a backdrop that never appears cannot hang the
    // export.
    while (!background->shown) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
        if (waited.elapsed() > backgroundTimeoutMs && !background->shown) {
            logWarningText("Background widget show timeout - capture may include artifacts");
            break;
        }
    }

    // Must follow the backdrop's show: the two windows cover the same rectangle, and the main
    // window has to end up on top.
    if (scope.host)
        scope.host->activateMainWindow();
    else {
        window->raise();
        window->activateWindow();
    }
    // The first pass handles the activation and repaints, the sleep gives the screen 250 ms to
    // catch up, and the second pass handles what arrived meanwhile.
    QCoreApplication::processEvents();
    QThread::msleep(settleMs);
    QCoreApplication::processEvents();

    const QImage picture = grabScreenRect(screen, frame, ratio);
    background->close();
    // The backdrop has no parent that would delete it. It may go only after the frame has been
    // read.
    background->deleteLater();
    if (strip.isEmpty())
        return picture;

    const QImage stripPicture = grabScreenRect(screen, strip, ratio);
    // Both heights are device pixels, so they add up directly; the ratio is set afterwards and
    // does not change the pixel count.
    QImage combined(picture.width(), picture.height() + stripPicture.height(), QImage::Format_RGB32);
    combined.setDevicePixelRatio(ratio);
    combined.fill(ColorTable::getQColor(backgroundColourId));
    QPainter painter(&combined);
    // Source mode copies the pixels instead of blending them with the fill colour.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), stripPicture);
    // Painter positions are logical because combined carries the ratio: a strip 50 pixels high at
    // ratio 2 puts the window picture at y 25.
    painter.drawImage(QPoint(0, int(stripPicture.height() / ratio)), picture);
    return combined;
}

QImage captureViewArea(const WindowCaptureScope& scope, const Options::ImageExportOptions& options)
{
    constexpr uint32_t videoOnly = 1u << 11;
    constexpr uint32_t vowelChartBit = 1u << 29;
    // Compared for equality, not tested as a bit: with further views selected the video's own
    // frame is not used. A null frame also falls through to the render window.
    if (options.sourceWindows == videoOnly && scope.host) {
        const QImage frame = scope.host->videoViewFrame();
        if (!frame.isNull())
            return frame;
    }
    QPointer<RhiMdiParentWindow> render = scope.host ? scope.host->renderWindow() : nullptr;
    if (!render) {
        logErrorText("Could not access OpenGL window for framebuffer capture.");
        return QImage();
    }
    QWidget* panel = (options.sourceWindows & vowelChartBit) ? visiblePanel(scope) : nullptr;
    // Render area and panel are judged separately: neither gives a null image, one alone is
    // returned as it is, and both are joined with the panel on the right.
    const bool withRender = render->exportArea().isValid();
    if (!withRender && !panel)
        return QImage();
    if (!panel)
        return render->grabExportArea();
    QImage panelImage = panel->grab().toImage();
    if (!withRender)
        return panelImage;
    QImage renderImage = render->grabExportArea();
    // A failed render grab still yields the panel rather than losing the whole picture.
    if (renderImage.isNull())
        return panelImage;
    // With both ratios at 1, the joined image has ratio 1 too and its logical size equals its
    // pixel size.
    renderImage.setDevicePixelRatio(1.0);
    panelImage.setDevicePixelRatio(1.0);
    return composeSideBySide(renderImage, panelImage);
}

QImage composeSideBySide(const QImage& left, const QImage& right)
{
    QImage combined(left.width() + right.width(), std::max(left.height(), right.height()), QImage::Format_RGB32);
    combined.setDevicePixelRatio(left.devicePixelRatio());
    combined.fill(ColorTable::getQColor(backgroundColourId));
    QPainter painter(&combined);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Positions in device pixels: both parts are placed unscaled.
    const double ratio = combined.devicePixelRatio();
    // Cancels the scaling the painter takes from the image's ratio. At ratio 2, a left part 800
    // pixels wide puts the right part at x 800, which is halved and then doubled, so it lands on
    // pixel 800.
    painter.scale(1.0 / ratio, 1.0 / ratio);
    // Copies, because the ratio must be 1 for unscaled drawing while the caller's images stay
    // unchanged.
    QImage l = left;
    QImage r = right;
    l.setDevicePixelRatio(1.0);
    r.setDevicePixelRatio(1.0);
    painter.drawImage(QPoint(0, 0), l);
    painter.drawImage(QPoint(left.width(), 0), r);
    return combined;
}

void drawMouseCursor(QImage& image, QPoint point)
{
    const QImage cursor = QImage(QStringLiteral(":/res/WindowsMouseCursor.png"))
                              .scaled(12, 19, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // point is logical, so the bounds must be as well: 1600 by 1200 pixels at ratio 2 accept x
    // from 0 to 799 and y from 0 to 599. A pointer inside but near the edge is clipped by the
    // painter.
    const QRect logical(QPoint(0, 0), image.deviceIndependentSize().toSize());
    if (cursor.isNull() || !logical.contains(point))
        return;
    QPainter painter(&image);
    painter.drawImage(point, cursor);
}

QImage captureExportImage(const WindowCaptureScope& scope, const Options::ImageExportOptions& options)
{
    // Mode 0 takes the render window here, whereas captureAndSaveImage reads the main window from
    // the screen for each mode other than 1.
    if (options.sourceMode != 0)
        return captureViewArea(scope, options);
    RhiMdiParentWindow* render = scope.host ? scope.host->renderWindow() : nullptr;
    return render ? render->grabOpaqueImage() : QImage();
}

bool captureAndSaveImage(const WindowCaptureScope& scope, QWidget* target, Options::ImageExportOptions& options,
    bool allowCursor, QString& report, QString* reason)
{
    if (!options.isComplete())
        return false;
    WaitCursor wait;

    QWidget* mainWindow = scope.mainWindow;
    // Read before the capture, since that may sleep and process events while the mouse moves on.
    // grabWidgetImage replaces it with a reading in its own window's coordinates.
    QPoint point = mainWindow ? mainWindow->mapFromGlobal(QCursor::pos()) : QCursor::pos();
    QImage picture;
    // Another window is grabbed as a widget whatever the source mode says; the mode matters only
    // for the main window.
    if (target && target != mainWindow)
        picture = grabWidgetImage(target, point);
    else if (!mainWindow)
        picture = QImage();
    else if (options.sourceMode == 1)
        picture = captureViewArea(scope, options);
    else
        picture = captureWindowScreen(scope, point);

    if (picture.isNull()) {
        report += QStringLiteral("\nError: Failed to capture window content");
        return false;
    }
    if (allowCursor && options.captureCursor)
        drawMouseCursor(picture, point);

    // The file name is built from the document, so without one the finished picture is dropped.
    ExportDocument* document = scope.host ? scope.host->activeDocument() : nullptr;
    if (!document)
        return false;
    const ExportFileNames::ExportContext context(document);
    QString path = options.buildFilePath(context);
    if (!IO::makeWritableFolder(path, true)) {
        report += Texts::tr("Failed to create target directory.");
        logErrorQString(QStringLiteral("Imageexport failed to create dir '%1' or dir is not writeable.").arg(path));
        return false;
    }
    // From here on path is the final name, which the quality choice, save, report, profile and
    // reveal all use. Changing it later would separate the profile from its image.
    if (options.makeNamesUnique)
        path = IO::nextFreeFileName(path);

    report += QStringLiteral("\n");
    QString why;
    if (!saveImage(picture, path, options.qualityForFile(path), why)) {
        // A failed write is a failed export: the caller warns.
        report += Texts::tr("Error creating: %1").arg(path) + QStringLiteral(" (%1)").arg(why);
        if (reason)
            *reason = why;
        return false;
    }
    report += path;
    // Written only once the image exists. An empty result just leaves the profile out of the
    // report; the export still counts as done.
    const QString profile = ExportProfileWriter::writeExportProfile(path);
    if (!profile.isEmpty())
        report += QStringLiteral("\n") + profile;
    if (scope.host && scope.host->showExportedFilesInExplorer())
        scope.host->revealFile(path);
    return true;
}

} // namespace WindowCapture
