// The window methods of the user-interface set: listing, sizing, closing the modal dialog,
// and the window targets the other window methods share.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Widgets/Windows/ModelessDialog.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

// Relies on openDialogs keeping the latest dialog at the end of its list.
QWidget* lastModelessDialog()
{
    const auto& dialogs = ModelessDialog::openDialogs();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// Compares pointers only and never reads through widget.
bool isModelessDialog(const QWidget* widget)
{
    const auto& dialogs = ModelessDialog::openDialogs();
    return std::find(dialogs.begin(), dialogs.end(), widget) != dialogs.end();
}

// The height of the strip above the screen's available area (a desktop's menu bar or panel).
int menuStripHeight(const QWidget* window)
{
    const QScreen* screen = window->screen();
    // If the screen starts at 0 and its available area at 25, the strip is 25 high. A window
    // without a screen, or a screen with nothing at its top, gives 0.
    return screen ? std::max(0, screen->availableGeometry().top() - screen->geometry().top()) : 0;
}

// Moves the window to the top left of its screen's available area and sizes its frame to size;
// with includeMenu the strip above that area counts into the height.
void setWindowFrameSize(QWidget* window, QSize size, bool includeMenu)
{
    // A requested height of 800 with a strip of 25 leaves 775 for the frame, which
    // windowFrameGeometry adds up to 800 again.
    if (includeMenu)
        size.setHeight(std::max(1, size.height() - menuStripHeight(window)));
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // The room taken by title bar and borders. resize() sets the size without them, so they are
    // subtracted below: with a frame 16 wider and 39 higher than the client area, a request for
    // 1280 x 800 resizes to 1264 x 761.
    const QSize extra(frame.width() - client.width(), frame.height() - client.height());
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().topLeft());
    // A request smaller than the decorations would come out at zero or below, so each side is kept
    // at 1 or more.
    window->resize(std::max(1, size.width() - extra.width()), std::max(1, size.height() - extra.height()));
}

// The measuring counterpart of setWindowFrameSize. With the menu included, the rectangle starts at
// the top of the screen and grows by the strip: a frame at top 25 with height 775 becomes top 0
// and height 800. That is only exact for a window directly below the strip, which is where
// setWindowFrameSize moves it.
QRect windowFrameGeometry(const QWidget* window, bool includeMenu)
{
    QRect frame = window->frameGeometry();
    const int strip = includeMenu ? menuStripHeight(window) : 0;
    if (strip >= 1 && window->screen())
        frame
            = QRect(frame.left(), window->screen()->geometry().top(), frame.width(), frame.height() + strip);
    return frame;
}

} // namespace

void RemoteGuiCommands::registerWindows(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    const QString integer = QStringLiteral("integer");
    dispatcher.addMethod(QStringLiteral("window.list"),
        QStringLiteral(
            "The visible top-level windows: main, options, modal, modeless, other - with class name, "
            "title and size."),
        [this](const QJsonObject& params) { return windowList(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("window.setSize"),
        QStringLiteral(
            "Resizes the main window so that its capture area (the client area, optionally including the "
            "menu "
            "bar) has the given size in pixels - the Set Window Size backend of the image export."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("width"),
                              D::paramSchema(integer, QStringLiteral("Capture width in pixels.")) },
                { QStringLiteral("height"),
                    D::paramSchema(integer, QStringLiteral("Capture height in pixels.")) },
                { QStringLiteral("includeMenu"),
                    D::paramSchemaWithDefault(QStringLiteral("boolean"),
                        QStringLiteral("Count the menu bar into the capture area."), false) } },
            { QStringLiteral("width"), QStringLiteral("height") }),
        {}, [this](const QJsonObject& params) { return windowSetSize(params); } });
    dispatcher.addMethod(QStringLiteral("window.closeModal"),
        QStringLiteral(
            "Closes the active modal dialog, if any, as the escape key does: a message box answers with its "
            "Cancel button (or its only one), another dialog is rejected. \"closed\" says whether it went."),
        [this](const QJsonObject& params) { return windowCloseModal(params); });
}

// Gives null for a hidden sheet as well, so callers need a single test.
QWidget* RemoteGuiCommands::visibleOptionsSheet() const
{
    QWidget* sheet = m_ui.optionsSheet();
    return sheet && sheet->isVisible() ? sheet : nullptr;
}

// Keeps two failures apart: a known target with no such dialog open is reported as unavailable,
// while an unknown word is an invalid parameter, code -32602 in JSON-RPC. Callers use the result
// unchecked, which relies on failUnavailable not returning.
QWidget* RemoteGuiCommands::resolveDialog(const QString& target) const
{
    if (target == QLatin1String("modal")) {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal;
        failUnavailable(QStringLiteral("no modal dialog is open"));
    }
    if (target == QLatin1String("modeless")) {
        if (QWidget* dialog = lastModelessDialog())
            return dialog;
        failUnavailable(QStringLiteral("no modeless dialog is open"));
    }
    throw RemoteError(-32602, QStringLiteral("unknown target: %1 (modal | modeless)").arg(target),
        QJsonObject { { QStringLiteral("target"), target } });
}

// Adds "options" to the targets of resolveDialog. It finds the sheet only if it is already showing
// and does not open it.
QWidget* RemoteGuiCommands::resolveWindow(const QString& target) const
{
    if (target == QLatin1String("options")) {
        if (QWidget* sheet = visibleOptionsSheet())
            return sheet;
        failUnavailable(QStringLiteral("the Settings sheet is not open (options.show opens it)"));
    }
    // resolveDialog would reject an unknown word too, but its message names two targets; this one
    // names all three accepted here.
    if (target != QLatin1String("modal") && target != QLatin1String("modeless"))
        throw RemoteError(-32602,
            QStringLiteral("unknown target: %1 (modal | modeless | options)").arg(target),
            QJsonObject { { QStringLiteral("target"), target } });
    return resolveDialog(target);
}

QJsonValue RemoteGuiCommands::windowList(const QJsonObject&) const
{
    const QWidget* main = m_ui.mainWindow();
    const QWidget* sheet = m_ui.optionsSheet();
    QJsonArray list;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Dialogs and popups carry the Qt::Window bit too, so they pass; hidden windows and
        // top-level widgets without the bit are left out.
        if (!widget->isVisible() || !(widget->windowFlags() & Qt::Window))
            continue;
        QString kind = QStringLiteral("other");
        // The first match decides, so the order matters. The main window and the Settings sheet
        // keep their own kinds even when modal, and a dialog in the modeless list that has been
        // given a modality is reported as modal. A visible popup menu ends up as "other".
        if (widget == main)
            kind = QStringLiteral("main");
        else if (sheet && widget == sheet)
            kind = QStringLiteral("options");
        else if (widget->windowModality() != Qt::NonModal)
            kind = QStringLiteral("modal");
        else if (isModelessDialog(widget))
            kind = QStringLiteral("modeless");
        list.append(QJsonObject { { QStringLiteral("kind"), kind },
            { QStringLiteral("className"), QString::fromLatin1(widget->metaObject()->className()) },
            { QStringLiteral("title"), widget->windowTitle() }, { QStringLiteral("width"), widget->width() },
            { QStringLiteral("height"), widget->height() } });
    }
    return list;
}

// The reply gives the size measured afterwards, not the one asked for, since the window's minimum
// size or the window system may not allow it. "width" and "height" describe the capture area,
// "windowWidth" and "windowHeight" the window without its frame.
QJsonValue RemoteGuiCommands::windowSetSize(const QJsonObject& params)
{
    const int width = JsonRpcDispatcher::requireInt(params, QStringLiteral("width"));
    const int height = JsonRpcDispatcher::requireInt(params, QStringLiteral("height"));
    const bool includeMenu = JsonRpcDispatcher::optionalBool(params, QStringLiteral("includeMenu"), false);
    if (width < 1 || height < 1)
        throw RemoteError(-32602, QStringLiteral("width and height must be positive"));
    QMainWindow* window = m_ui.mainWindow();
    setWindowFrameSize(window, QSize(width, height), includeMenu);
    // The move and resize must have been handled before the geometry is measured.
    flushEvents();
    const QRect area = windowFrameGeometry(window, includeMenu);
    return QJsonObject { { QStringLiteral("width"), area.width() },
        { QStringLiteral("height"), area.height() }, { QStringLiteral("windowWidth"), window->width() },
        { QStringLiteral("windowHeight"), window->height() } };
}

QJsonValue RemoteGuiCommands::windowCloseModal(const QJsonObject&)
{
    // Closing may delete the dialog, so a guarded pointer is used; it is tested again at the end.
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    QJsonObject result { { QStringLiteral("closed"), false } };
    // Having nothing to close is no error: the reply is closed false without a className.
    if (!modal)
        return result;
    // Taken while the dialog surely exists, as it may be gone after the close.
    result.insert(QStringLiteral("className"), QString::fromLatin1(modal->metaObject()->className()));
    // Tested before QDialog, which QMessageBox derives from. Closing a message box makes it answer
    // with its escape button, which a plain reject() would not record. A box that has no such
    // button ignores the close and stays open.
    if (qobject_cast<QMessageBox*>(modal))
        modal->close();
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    // Lets the handlers of the close run before the result is judged. A dialog that was deleted or
    // hidden counts as closed; one that refused and is still showing gives false.
    flushEvents();
    // There is no native modal loop on this platform to wake.
    result.insert(QStringLiteral("closed"), !modal || !modal->isVisible());
    return result;
}
