/*
 * Puts ordinary windows into a frame with a header and a scroll area. An event filter on the
 * application catches the show of a window, keeps its native window off the screen and, from the
 * event loop, builds a frame that takes the widget in as a child. From then on the frame filters
 * the content's events to follow its shows, hides and title. The Done button, Escape and closing
 * the frame all go through the content's own close(), so the content can refuse.
 */
#include "Widgets/Windows/MobileWindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

class ShowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The filter sees the events of all objects in the application, so the cheap type test
        // comes first. The Show event is passed on in either case.
        if (event->type() != QEvent::Show || !shouldWrapInMobileFrame(object))
            return false;
        auto* widget = static_cast<QWidget*>(object);
        // Its own native window must not appear; the frame shows it instead.
        widget->setAttribute(Qt::WA_DontShowOnScreen, true);
        QPointer<QWidget> guarded(widget);
        // Wrapping gives the widget a new parent, so it waits until the show in progress has
        // finished. Until then the attribute set above makes shouldWrapInMobileFrame refuse the
        // widget, so a second Show does not queue a second frame.
        QTimer::singleShot(0, widget, [guarded] {
            if (!guarded)
                return;
            // Cleared even when no frame follows, so a window hidden in the meantime can be
            // wrapped at its next show.
            guarded->setAttribute(Qt::WA_DontShowOnScreen, false);
            if (guarded->isWindow() && guarded->isVisible()) {
                auto* frame = new MobileWindowFrame(guarded);
                frame->show();
            }
        });
        return false;
    }
};

// The filter is a child of the application object; the pointer turns null when that object deletes
// it.
QPointer<ShowFilter> s_showFilter;

} // namespace

bool shouldWrapInMobileFrame(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow())
        return false;
    // The frame's own show passes through the same filter, so without this test a frame could be
    // wrapped in another.
    if (qobject_cast<MobileWindowFrame*>(widget) || qobject_cast<QMainWindow*>(widget))
        return false;
    const Qt::WindowType type = widget->windowType();
    // windowType() is one value rather than a set of flags, so popups, tool tips and splash
    // screens drop out here.
    if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
        return false;
    if (widget->windowFlags().testFlag(Qt::FramelessWindowHint) || widget->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    // A window without the property is wrapped; setting it to false keeps the window as it is.
    const QVariant optIn = widget->property("tsyMobileFrame");
    return !optIn.isValid() || optIn.toBool();
}

void installMobileWindowFrames()
{
    if (s_showFilter || !QCoreApplication::instance())
        return;
    s_showFilter = new ShowFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s_showFilter);
}

MobileWindowFrame::MobileWindowFrame(QWidget* content) : m_content(content)
{
    // The content stops being a window once the scroll area takes it, so its stay-on-top flag and
    // modality are read now and carried over to the frame.
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint;
    if (content->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowModality(content->windowModality());

    // A size set explicitly is kept. Otherwise the hint is used, raised to the minimum in each
    // direction: a hint of 200 x 50 with a minimum of 240 x 40 gives 240 x 50. This must be read
    // before the scroll area resizes the content.
    if (content->testAttribute(Qt::WA_Resized))
        m_contentSize = content->size();
    else
        m_contentSize = content->sizeHint().expandedTo(content->minimumSizeHint());

    m_header = new QWidget(this);
    m_header->setAutoFillBackground(true);
    QPalette headerPalette = m_header->palette();
    headerPalette.setColor(QPalette::Window, headerPalette.color(QPalette::Window).darker(140));
    m_header->setPalette(headerPalette);
    m_header->setFixedHeight(headerHeight);
    m_header->installEventFilter(this);

    m_title = new QLabel(m_header);
    QFont bold = m_title->font();
    bold.setWeight(QFont::Bold);
    m_title->setFont(bold);

    m_done = new QToolButton(m_header);
    m_done->setText(tr("Done"));
    m_done->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_done->setAutoRaise(true);
    m_done->setMinimumSize(88, 44);
    // Without focus on click, pressing Done leaves the keyboard focus where it was in the content.
    m_done->setFocusPolicy(Qt::NoFocus);

    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(16, 0, 4, 0);
    headerLayout->addWidget(m_title, 1);
    headerLayout->addWidget(m_done);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(content);
    // Changing a widget's parent hides it, so the content is shown again in its new place.
    content->show();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_scrollArea, 1);

    connect(m_done, &QToolButton::clicked, this, [this] {
        if (m_content)
            m_content->close();
    });
    // The signal comes while the content is being destroyed, so the frame's deletion is left to
    // the event loop.
    connect(content, &QObject::destroyed, this, &QObject::deleteLater);
    // Installed after the content was moved and shown again, so those events do not show or hide a
    // half-built frame.
    content->installEventFilter(this);

    updateTitle();
    placeOnScreen();
}

MobileWindowFrame::~MobileWindowFrame() = default;

void MobileWindowFrame::updateTitle()
{
    if (m_content)
        m_title->setText(m_content->windowTitle());
}

void MobileWindowFrame::placeOnScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // QRect corners are inclusive, so without a screen the area is 1024 x 768.
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QPoint(1023, 767));
    const int w = std::min(m_contentSize.width(), area.width());
    const int h = std::min(m_contentSize.height() + headerHeight, area.height());
    const int cx = (area.left() + area.right()) / 2;
    const int cy = (area.top() + area.bottom()) / 2;
    // The inclusive corners explain the "- 1". Content of 400 x 300 in an area from (0, 0) to
    // (1023, 767) gives a frame of 400 x 344, centre (511, 383) and top left (312, 212). Content
    // taller than the area is cut to it and scrolls.
    const QPoint topLeft(cx - (w - 1) / 2, cy - (h - 1) / 2);
    setGeometry(QRect(topLeft, topLeft + QPoint(w - 1, h - 1)));
}

bool MobileWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content) {
        switch (event->type()) {
        // The ToParent events report an explicit show or hide of the content, whereas plain Show
        // and Hide also reach it when the frame itself changes.
        case QEvent::ShowToParent:
            show();
            raise();
            activateWindow();
            break;
        case QEvent::WindowTitleChange:
            updateTitle();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_header) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_dragging = true;
            // Keeps the distance from the frame's corner to the pointer, so the frame does not
            // jump: a press at (350, 230) on a frame at (312, 212) stores (38, 18), and a move to
            // (400, 300) puts the corner at (362, 282).
            m_dragOffset = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove:
            if (!m_dragging)
                return false;
            move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragOffset);
            return true;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return false;
}

void MobileWindowFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_content)
            m_content->close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MobileWindowFrame::closeEvent(QCloseEvent* event)
{
    // Content already hidden or gone has nothing left to ask, so the frame just closes.
    if (!m_content || !m_content->isVisible()) {
        event->accept();
        return;
    }
    m_content->close();
    // Content still visible has refused to close, and the frame stays with it. The pointer is
    // tested again because closing may have destroyed the content.
    if (m_content && m_content->isVisible())
        event->ignore();
    else
        event->accept();
}
