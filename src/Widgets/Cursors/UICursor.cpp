/*
 * Maps cursor ids to Qt cursors and applies them to the whole application or to one window.
 * Application requests replace the current override cursor instead of stacking a second one. Wait
 * scopes are counted in s_waitDepth: the first shows the cursor, the last removes it, and in
 * between setUICursor() does nothing.
 */
#include "Widgets/Cursors/UICursor.h"

#include "Widgets/Icons/ThemedIcons.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QWindow>

namespace {

constexpr int kTranscriptionCursor = 12;
constexpr int kWaitCursor = 15;

int s_waitDepth = 0;

const QCursor& transcriptionCursor()
{
    // Built on first use, since a pixmap needs the running GUI application; the icon resources
    // must be registered before the image is loaded.
    static const QCursor s_cursor = [] {
        ensureIconResources();
        return QCursor(QPixmap(QStringLiteral(":/images/transcribecursor32.png")), 0, 0);
    }();
    return s_cursor;
}

Qt::CursorShape shapeOf(int id)
{
    // Indexed directly by id, so callers must first limit it to 0 to 15.
    static const Qt::CursorShape kShapes[] = {
        Qt::ArrowCursor, // 0: not used
        Qt::SizeVerCursor,
        Qt::SizeHorCursor,
        Qt::SizeAllCursor,
        Qt::SplitVCursor,
        Qt::SplitHCursor,
        Qt::OpenHandCursor,
        Qt::OpenHandCursor,
        Qt::ClosedHandCursor,
        Qt::ClosedHandCursor,
        Qt::PointingHandCursor,
        Qt::SizeAllCursor,
        Qt::BitmapCursor, // 12: the transcription cursor
        Qt::ClosedHandCursor,
        Qt::ForbiddenCursor,
        Qt::WaitCursor,
    };
    return kShapes[id];
}

void restoreOnce()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void setUICursor(int id)
{
    if (s_waitDepth >= 1)
        return;
    const QCursor* current = QGuiApplication::overrideCursor();
    if (id == kTranscriptionCursor) {
        // changeOverrideCursor() swaps the top entry, whereas setOverrideCursor() would push
        // another that needs its own restore.
        if (current)
            QGuiApplication::changeOverrideCursor(transcriptionCursor());
        else
            QGuiApplication::setOverrideCursor(transcriptionCursor());
        return;
    }
    if (id >= 1 && id <= kWaitCursor) {
        const Qt::CursorShape shape = shapeOf(id);
        if (current && current->shape() == shape)
            return;
        if (current)
            QGuiApplication::changeOverrideCursor(QCursor(shape));
        else
            QGuiApplication::setOverrideCursor(QCursor(shape));
        return;
    }
    // Id 0 and ids out of range end up here and take the override cursor away.
    restoreOnce();
}

QCursor uiCursor(int id)
{
    if (id == kTranscriptionCursor)
        return transcriptionCursor();
    return QCursor(id >= 1 && id <= kWaitCursor ? shapeOf(id) : Qt::ArrowCursor);
}

void setWindowUICursor(QWindow* window, int id)
{
    if (s_waitDepth == 0)
        restoreOnce();
    if (!window)
        return;
    if (id < 1 || id > kWaitCursor) {
        window->unsetCursor();
        return;
    }
    const QCursor cursor = uiCursor(id);
    // Bitmap cursors share one shape value, so comparing shapes cannot tell the transcription
    // cursor from another bitmap; it is therefore set regardless.
    if (id == kTranscriptionCursor || window->cursor().shape() != cursor.shape())
        window->setCursor(cursor);
}

void resetUICursor()
{
    s_waitDepth = 0;
    restoreOnce();
}

int waitCursorDepth()
{
    return s_waitDepth;
}

void beginWaitCursor()
{
    if (s_waitDepth > 0) {
        ++s_waitDepth;
        return;
    }
    // Must come before the depth is raised, because setUICursor() ignores requests once it is 1 or
    // more.
    setUICursor(kWaitCursor);
    s_waitDepth = 1;
    // Gives the new cursor a chance to appear before the caller's long work starts, while user
    // input stays queued.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void endWaitCursor() noexcept
{
    // From depth 2 this leaves 1 and the cursor stays. From 1, or from 0 after resetUICursor() has
    // ended the scopes early, the depth settles at 0 and not below.
    const int oldDepth = s_waitDepth--;
    if (oldDepth > 1)
        return;
    s_waitDepth = 0;
    restoreOnce();
}
