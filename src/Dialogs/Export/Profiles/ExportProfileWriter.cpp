/*
 * Builds an export profile from the installed source and saves it beside an exported file.
 * writeExportProfile is the forgiving entry: it checks the option and the session, derives the
 * path and turns the caught errors into a log line and an empty result. It calls
 * writeExportProfileFile, which gathers the presentation parts, views, window and environment into
 * one Profile and writes its XML as the last step. All application state comes through the source,
 * which must be installed first.
 */
#include "Dialogs/Export/Profiles/ExportProfileWriter.h"

#include "Core/Files/Paths.h"
#include "Core/Files/TextFiles.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Dialogs/Export/Profiles/ExportProfileElements.h"
#include "Dialogs/Export/Profiles/ExportProfileSource.h"
#include "Profiles/Profile.h"

#include <QFileInfo>
#include <QScreen>
#include <QSysInfo>
#include <QWidget>

#include <exception>
#include <memory>

namespace ExportProfileWriter {

namespace {

constexpr int64_t kIncludedMask = 106673;

ExportWindowElement windowElement(const ExportProfileSource& source, QWidget& window)
{
    ExportWindowElement element;
    QRect frame = source.windowFrameGeometry();
    if (const QScreen* screen = window.screen()) {
        // The strip above the available area (a menu bar) belongs to the capture.
        const int strip = screen->availableGeometry().top() - screen->geometry().top();
        if (strip > 0) {
            // moveTop shifts the rectangle without changing its height, so the strip has to be
            // added separately. A frame 800 high under a strip of 25 gives a captureHeight of 825.
            frame.moveTop(screen->geometry().top());
            frame.setHeight(frame.height() + strip);
        }
    }
    // QRect's right and bottom are the last pixels inside the rectangle, hence the 1: left 10 and
    // width 1200 give right 1209, and 1209 - 10 + 1 is 1200 again.
    element.captureWidth = frame.right() - frame.left() + 1;
    element.captureHeight = frame.bottom() - frame.top() + 1;
    // Fixed to true because windowFrameGeometry reports the frame with the menu included.
    element.includeMenu = true;
    element.devicePixelRatio = window.devicePixelRatioF();
    element.maximized = window.isMaximized();
    element.fullScreen = window.isFullScreen();
    return element;
}

ExportEnvironmentElement environmentElement(const ExportProfileSource& source, QWidget& window)
{
    ExportEnvironmentElement element;
    element.language = source.languageCode();
    element.theme = source.isDarkAppearance() ? QStringLiteral("dark") : QStringLiteral("light");
    element.uiScaleFactor = source.uiScaleFactor();
    element.platform = QSysInfo::productType();
    element.app = QStringLiteral("Tonaspect Video");
    element.version = QStringLiteral("6.0.2.10487");
    // Without a screen both sizes keep their default of 0.
    if (const QScreen* screen = window.screen()) {
        element.screenWidth = screen->size().width();
        element.screenHeight = screen->size().height();
    }
    return element;
}

} // namespace

QString profilePathFor(const QString& exportedFile) { return IO::replaceSuffix(exportedFile, QStringLiteral("tqshot")); }

void writeExportProfileFile(const QString& path)
{
    ExportProfileSource* source = ExportProfileSource::installed();
    // The window is asked for only when a source exists, and the test below checks the source
    // first, so a missing source ends in the exception and not in a null access.
    QWidget* window = source ? source->mainWindow() : nullptr;
    if (!source || !window || !source->hasActiveSession())
        throw NMException("no window or no open session to write an export profile for");
    // Has to come before saveObjectsToProfile, or the profile could store engine settings that lag
    // behind the options.
    source->applyOptions();
    Profile profile;
    source->registerProfileParts(profile);
    // The folder of the profile itself is the base for the media paths, so they depend on where
    // the profile is written.
    const std::shared_ptr<LoadableFromXML> views = source->captureViews(QFileInfo(path).absolutePath());
    auto windowPart = std::make_shared<ExportWindowElement>(windowElement(*source, *window));
    auto environmentPart = std::make_shared<ExportEnvironmentElement>(environmentElement(*source, *window));
    // A source may return no views; the profile is then written without that part.
    if (views)
        profile.adoptElement(views);
    profile.adoptElement(windowPart);
    profile.adoptElement(environmentPart);
    // completeBaseName drops the last suffix only: "mix.final.tqshot" gives the name "mix.final".
    profile.setName(QFileInfo(path).completeBaseName().toStdString());
    profile.setTag(IO::makeUuidString());
    profile.setCategory("Export Profile");
    profile.setIncluded(kIncludedMask);
    // Runs after every part has been registered or adopted and the name, tag and mask are set, so
    // that it works on the complete profile.
    profile.saveObjectsToProfile(true, true);
    // The whole text is built in memory first. An exception up to here leaves a file that already
    // exists at the path untouched.
    std::string text;
    profile.saveToXMLString(text, true);
    IO::writeTextFileUtf8(path.toStdString(), text);
}

QString writeExportProfile(const QString& exportedFile)
{
    ExportProfileSource* source = ExportProfileSource::installed();
    // A missing main window is not tested here; writeExportProfileFile throws for it and the
    // handler below logs that.
    if (!source || !source->saveExportProfile() || !source->hasActiveSession())
        return {};
    const QString path = profilePathFor(exportedFile);
    try {
        writeExportProfileFile(path);
    } catch (const NMException& error) {
        logErrorQString(QStringLiteral("Could not write the export profile '%1': %2")
                            .arg(path, QString::fromStdString(error.message)));
        return {};
    } catch (const std::exception& error) {
        logErrorQString(
            QStringLiteral("Could not write the export profile '%1': %2").arg(path, QString::fromUtf8(error.what())));
        return {};
    }
    logMessageQString(QStringLiteral("Export profile written: %1").arg(path));
    return path;
}

} // namespace ExportProfileWriter
