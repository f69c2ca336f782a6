// Window capture and screenshot-profile application of the user-interface set.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/NMException.h"
#include "Profiles/Profile.h"
#include "Remote/Gui/RemoteCapture.h"
#include "Remote/Gui/RemoteProfileApplier.h"
#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <exception>

namespace {

// The order matters: profileApply turns a name's index into a bit, so environment is 1,
// presentation 2, window 4 and session 8. The mask goes to RemoteProfileApplier as it is, so the
// order has to agree with the flags there.
const QStringList& profileParts()
{
    static const QStringList parts { QStringLiteral("environment"), QStringLiteral("presentation"),
        QStringLiteral("window"), QStringLiteral("session") };
    return parts;
}

// The widget draws itself into the picture, so windows lying over it do not show, and neither does
// its own title bar.
QImage grabWidget(QWidget* widget)
{
    return widget->grab().toImage();
}

// Reads the pixels from the screen, because the title bar is drawn by the window system and not by
// the widget. Whatever covers the window is therefore in the picture too, which is why the window
// is raised first.
QImage grabMainWindow(QMainWindow* window)
{
    // A minimized window has no pixels on the screen to read.
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    RemoteGuiCommands::flushEvents();
    // Lets the window manager bring the window to the front before the screen is read.
    QThread::msleep(150);
    // Flushed a second time to handle what arrived during the wait, such as repaints of newly
    // uncovered areas.
    RemoteGuiCommands::flushEvents();
    QScreen* screen = window->screen();
    // The lines below use the screen without another test, so they rely on failUnavailable not
    // returning.
    if (!screen)
        RemoteGuiCommands::failUnavailable(QStringLiteral("the main window is not on a screen"));
    // The frame geometry includes the title bar and borders, which geometry() would leave out.
    QRect area = window->frameGeometry();
    // Height reserved at the top of the screen, for example by a menu bar: with the screen's top
    // at 0 and the available area's top at 25, it is 25. Where nothing is reserved it is 0 and the
    // area stays the window's frame.
    const int strip = std::max(0, screen->availableGeometry().top() - screen->geometry().top());
    if (strip >= 1)
        area = QRect(area.left(), screen->geometry().top(), area.width(), area.height() + strip);
    // Window id 0 means the screen's whole content and not a single window's, which is what brings
    // the frame into the picture.
    QPixmap pixmap = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    pixmap.setDevicePixelRatio(window->devicePixelRatio());
    return pixmap.toImage();
}

} // namespace

// The list feeds both the method's schema and the error for an unknown target. Each name needs a
// branch in windowGrab, so a new target has to be added in both places.
const QStringList& RemoteGuiCommands::grabTargets()
{
    static const QStringList targets { QStringLiteral("main"), QStringLiteral("view"),
        QStringLiteral("export"), QStringLiteral("modal"), QStringLiteral("modeless"),
        QStringLiteral("options") };
    return targets;
}

// The handlers capture this, so the object has to live for as long as the dispatcher can call
// them.
void RemoteGuiCommands::registerCapture(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString string = QStringLiteral("string");
    dispatcher.addMethod(D::Method { QStringLiteral("window.grab"),
        QStringLiteral(
            "Saves a screenshot. Targets: main (the main window as on screen, title bar included - needs it "
            "visible and unobscured), view (the analyzer views' rendered content, offscreen and exact), "
            "export "
            "(what the image export would save, per its options), modal, modeless (the most recent modeless "
            "dialog), options (the Settings sheet). Format from the extension (.png, .jpg). With the "
            "Advanced "
            "Settings option \"Save an export profile\" on, a .tqshot with the state behind the picture is "
            "written beside it and reported as profilePath."),
        D::objectSchema(
            QJsonObject {
                { QStringLiteral("target"),
                    D::enumParamSchema(grabTargets(),
                        QStringLiteral("What to capture; the method description says what each target "
                                       "is.")) },
                { QStringLiteral("path"),
                    D::paramSchema(
                        string, QStringLiteral("Absolute path of the output file; folders are created.")) } },
            { QStringLiteral("target"), QStringLiteral("path") }),
        {}, [this](const QJsonObject& params) { return windowGrab(params); } });
    // The schema marks no parameter as required, since either path or xml will do; profileApply
    // itself checks that exactly one is given.
    dispatcher.addMethod(D::Method { QStringLiteral("profile.apply"),
        QStringLiteral(
            "Applies a screenshot profile (.tqshot, written beside an export or a window.grab) to the "
            "running "
            "app, in order: the UI language and theme it was taken in, every setting that shapes the "
            "picture, "
            "the dock layout and the window size, and the views - the panes of a split window, and each "
            "view's "
            "time ranges, playhead, selection, video framing - each to an open file that is its media, the "
            "active one first: open the media first with file.open (file.open of the .tqshot itself does all "
            "of "
            "it, as File > Open does). A file the shot shows in two panes gets a second view, as Window > "
            "New "
            "Window of Current File makes one. Applying changes the app's settings for good, as making them "
            "by "
            "hand would. Opens no file. Returns the elements applied and skipped (those this edition lacks), "
            "warnings about what will make the picture differ, notes about where it was taken, and per view "
            "applied its pane, session and the spectrogram's framesPerPixel recorded and now. -32000 when "
            "\"session\" is asked for and the shot says its media was not reproducible."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("path"),
                              D::paramSchema(string, QStringLiteral("Absolute path of the .tqshot.")) },
                { QStringLiteral("xml"),
                    D::paramSchema(string,
                        QStringLiteral(
                            "The profile's XML, instead of path. Without a path the media is looked for "
                            "at its absolute path only.")) },
                { QStringLiteral("parts"),
                    D::arrayParamSchema(
                        D::enumParamSchema(profileParts(),
                            QStringLiteral("environment: language and theme; presentation: the "
                                           "settings; window: docks, toolbars and size; session: "
                                           "the panes and their views.")),
                        QStringLiteral("What to apply; all of it when omitted.")) } },
            {}),
        {}, [this](const QJsonObject& params) { return profileApply(params); } });
}

// Chooses the source of the picture by target and leaves encoding, saving and the reply to
// writeCapture. Both parameters are read first, so a missing path is reported before anything is
// captured or any window raised.
QJsonValue RemoteGuiCommands::windowGrab(const QJsonObject& params)
{
    const QString target = JsonRpcDispatcher::requireString(params, QStringLiteral("target"));
    const QString path = JsonRpcDispatcher::requireAbsolutePath(params, QStringLiteral("path"));
    // Handles pending events first, so that the picture shows the effect of earlier requests.
    flushEvents();
    // May be null. Only view and export depend on it and test it; the other targets are grabbed
    // through Qt alone.
    RemoteCapture* capture = m_ui.capture();
    QImage image;
    if (target == QLatin1String("main")) {
        image = grabMainWindow(m_ui.mainWindow());
    } else if (target == QLatin1String("view")) {
        if (!capture || !capture->hasGraphWindow())
            failUnavailable(QStringLiteral("no analyzer window to capture"));
        image = capture->grabGraphWindow();
    } else if (target == QLatin1String("export")) {
        if (!capture || !capture->hasExportView())
            throw RemoteError(-32002, QStringLiteral("no session with a view is open"));
        image = capture->captureExportImage();
        // Tested here as well as in writeCapture, because at this point the likely cause can be
        // named.
        if (image.isNull())
            failUnavailable(
                QStringLiteral("the image export has nothing to capture (no export area selected?)"));
    } else if (target == QLatin1String("modal") || target == QLatin1String("modeless")) {
        image = grabWidget(resolveDialog(target));
    } else if (target == QLatin1String("options")) {
        image = grabWidget(resolveWindow(target));
    } else {
        // -32602 is the JSON-RPC code for invalid parameters; the rejected name goes along as
        // data, so that a client need not parse the message.
        throw RemoteError(-32602,
            QStringLiteral("unknown target: %1 (%2)").arg(target, grabTargets().join(QStringLiteral(" | "))),
            QJsonObject { { QStringLiteral("target"), target } });
    }
    return writeCapture(image, path);
}

// Saves the picture and builds the reply. The order is folder, encoding, file, profile, and a
// failure in one of the first three ends the call, so no profile is requested for a picture that
// was not saved.
QJsonObject RemoteGuiCommands::writeCapture(const QImage& image, const QString& path)
{
    if (image.isNull())
        failUnavailable(QStringLiteral("nothing was captured"));
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    // mkpath also succeeds when the folder already exists, so failure means that it could not be
    // made.
    if (!QDir().mkpath(file.absolutePath()))
        failUnavailable(QStringLiteral("cannot create the folder for ") + path);
    // Encoded in memory first, so that the file is written whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so it is passed explicitly: "Shot.PNG"
    // gives "png", and "a.b.jpg" gives "jpg", as only the text after the last dot counts.
    QImageWriter writer(&buffer, file.suffix().toLower().toLatin1());
    if (!writer.write(image)) {
        // An unknown format gets its own message, as it is the error a caller can mend by choosing
        // another extension.
        if (writer.error() == QImageWriter::UnsupportedFormatError)
            failUnavailable(QStringLiteral("cannot write %1 (unsupported extension?)").arg(absolute));
        failUnavailable(QStringLiteral("cannot write %1 (%2)").arg(absolute, writer.errorString()));
    }
    QString reason;
    if (!IO::writeWholeFile(absolute, bytes, reason))
        failUnavailable(QStringLiteral("cannot write %1 (%2)").arg(absolute, reason));
    // Width and height count the image's own pixels, not the logical units of window geometry: a
    // widget 800 units wide at a ratio of 2 is reported as 1600, and devicePixelRatio lets the
    // caller convert.
    QJsonObject result { { QStringLiteral("path"), QDir::toNativeSeparators(absolute) },
        { QStringLiteral("width"), image.width() }, { QStringLiteral("height"), image.height() },
        { QStringLiteral("devicePixelRatio"), image.devicePixelRatio() } };
    if (RemoteCapture* capture = m_ui.capture()) {
        const QString profile = capture->writeExportProfile(absolute);
        // The key is left out when no profile was written, so its presence alone tells the caller
        // that there is one.
        if (!profile.isEmpty())
            result.insert(QStringLiteral("profilePath"),
                QDir::toNativeSeparators(QFileInfo(profile).absoluteFilePath()));
    }
    return result;
}

// Checks everything before it changes anything: the parameters, the profile's text, the applier,
// the kind of profile and, for the session part, whether the media is reproducible. Until apply is
// called, an error leaves the app's settings and windows as they were.
QJsonValue RemoteGuiCommands::profileApply(const QJsonObject& params)
{
    const bool byPath = params.contains(QStringLiteral("path"));
    // The two tests are equal when both parameters are given and when neither is, so this one
    // comparison rejects both cases.
    if (byPath == params.contains(QStringLiteral("xml")))
        throw RemoteError(-32602, QStringLiteral("pass either path or xml"));
    // 15 is all four bits, 1 + 2 + 4 + 8, for a request without parts. A given list starts from 0
    // instead: "window" and "session" make 4 | 8 = 12. Naming a part twice changes nothing, and an
    // empty list selects no part.
    int mask = 15;
    if (params.contains(QStringLiteral("parts"))) {
        const QJsonValue parts = params.value(QStringLiteral("parts"));
        if (!parts.isArray())
            throw RemoteError(-32602,
                QStringLiteral("parts must be an array of: ") + profileParts().join(QStringLiteral(", ")));
        mask = 0;
        for (const QJsonValue& part : parts.toArray()) {
            // An entry that is not a string turns into an empty one here, which matches no part
            // and is rejected below.
            const QString name = part.toString();
            const int index = static_cast<int>(profileParts().indexOf(name));
            if (index < 0)
                throw RemoteError(-32602,
                    QStringLiteral("unknown part: %1 (%2)")
                        .arg(name, profileParts().join(QStringLiteral(" | "))));
            mask |= 1 << index;
        }
    }
    // Sent along with later errors. It holds the path when there is one and stays an empty object
    // for a profile passed as xml.
    QJsonObject errorData;
    QString mediaFolder;
    QString path;
    QString xml;
    if (byPath) {
        path = JsonRpcDispatcher::requireAbsolutePath(params, QStringLiteral("path"));
        errorData.insert(QStringLiteral("path"), path);
        // Checked separately so that a missing file is reported as such and not as a profile that
        // cannot be read.
        if (!QFileInfo::exists(path))
            throw RemoteError(-32003, QStringLiteral("file not found: ") + path,
                QJsonObject { { QStringLiteral("path"), path } });
        // Handed to apply as the place to look for media near the profile. It stays empty for xml,
        // since a text has no folder.
        mediaFolder = QFileInfo(path).absolutePath();
    } else {
        xml = JsonRpcDispatcher::requireString(params, QStringLiteral("xml"));
    }
    Profile profile;
    // Cleared only after loading has run to its end. An exception with an empty message thus still
    // counts as a failure, which testing reason alone would miss.
    bool failed = true;
    QString reason;
    try {
        if (byPath) {
            profile.loadFromFile(path.toStdString());
        } else if (!xml.isEmpty()) {
            // An empty text loads nothing; the parser would call it an error.
            const QByteArray text = xml.toUtf8();
            // The length is that of the UTF-8 bytes, which exceeds the number of characters in xml
            // once it contains non-ASCII text.
            profile.loadFromText(text.constData(), nullptr, static_cast<size_t>(text.size()));
        }
        failed = false;
    } catch (const NMException& error) {
        reason = QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        reason = QString::fromUtf8(error.what());
    } catch (...) {
        // Catches exceptions not derived from std::exception, which offer no message that could be
        // read here.
        reason = QStringLiteral("not readable XML");
    }
    // The handlers above only note the reason, and the error is thrown once, outside the try
    // block, where catch (...) cannot swallow it.
    if (failed)
        throw RemoteError(-32003, QStringLiteral("could not read the profile: ") + reason, errorData);
    RemoteProfileApplier* applier = m_ui.profileApplier();
    if (!applier)
        throw RemoteError(-32004, QStringLiteral("this build cannot apply screenshot profiles"));
    if (!applier->isScreenshotProfile(profile))
        throw RemoteError(-32602,
            QStringLiteral("not a screenshot profile: it has no <Views>, <Window> or <Environment>"),
            errorData);
    // Only the session part depends on the media, so the same profile can still be applied when
    // that part is left out.
    if (mask & RemoteProfileApplier::Session) {
        if (const std::optional<QString> why = applier->unreproducibleReason(profile)) {
            errorData.insert(QStringLiteral("reason"), *why);
            failUnavailable(
                QStringLiteral("the shot's media was not reproducible when it was taken (%1); leave "
                               "\"session\" out of parts to apply the rest")
                    .arg(*why),
                errorData);
        }
    }
    // The first step that changes the running app. The report lists what was skipped or differs,
    // so a partial result is still a successful reply.
    const RemoteProfileApplier::Report report = applier->apply(profile, mediaFolder, mask);
    QJsonObject result { { QStringLiteral("applied"), QJsonArray::fromStringList(report.applied) },
        { QStringLiteral("skipped"), QJsonArray::fromStringList(report.skipped) },
        { QStringLiteral("warnings"), QJsonArray::fromStringList(report.warnings) },
        { QStringLiteral("notes"), QJsonArray::fromStringList(report.notes) } };
    // The views key appears only if the report has any. Recorded and actual framesPerPixel stand
    // side by side so that the caller can see when the time scale differs from the shot's.
    if (!report.views.empty()) {
        QJsonArray views;
        for (const RemoteProfileApplier::ViewResult& view : report.views)
            views.append(QJsonObject { { QStringLiteral("pane"), view.pane },
                { QStringLiteral("session"), view.session },
                { QStringLiteral("framesPerPixel"),
                    QJsonObject { { QStringLiteral("recorded"), view.recordedFramesPerPixel },
                        { QStringLiteral("actual"), view.actualFramesPerPixel } } } });
        result.insert(QStringLiteral("views"), views);
    }
    return result;
}
