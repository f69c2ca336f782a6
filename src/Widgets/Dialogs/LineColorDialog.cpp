/*
 * Edits one line's colour and width in a small dialog that closes on a press outside it or when it
 * loses activation. Picking a colour, typing a width and resetting all store the new values and
 * call markPending(), which starts a short timer; report() then emits them together. done() sends
 * what is still waiting. The m_pickerOpen flag suspends the closing rules while the colour picker
 * is up.
 */
#include "Widgets/Dialogs/LineColorDialog.h"

#include "Profiles/FontAndColorSchema.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Colors/ColorWords.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The lowest byte is red: 0xFF8000 gives red 0, green 128, blue 255.
QColor bgrColor(uint32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QPoint roundedGlobal(const QMouseEvent* event)
{
    const QPointF p = event->globalPosition();
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

} // namespace

LineColorDialog::LineColorDialog(
    QWidget* parent, const QString& entryName, int colorId, uint32_t color, float lineWidth)
    : QDialog(parent)
    , m_colorId(colorId)
    , m_color(color & 0x00FFFFFFu)
    , m_lineWidth(lineWidth)
    , m_entryName(entryName)
{
    setWindowTitle(tr("Line Properties - %1").arg(entryName));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(12);
    outer->setContentsMargins(12, 12, 12, 12);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    outer->addLayout(grid);

    grid->addWidget(new QLabel(tr("Color:"), this), 0, 0);
    auto* colorRow = new QHBoxLayout;
    colorRow->setSpacing(6);
    m_swatch = new QLabel(this);
    m_pickButton = new QPushButton(tr("Pick Color\u2026"), this);
    m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_swatch->setAutoFillBackground(true);
    m_swatch->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter() watches the swatch for presses.
    m_swatch->installEventFilter(this);
    m_swatch->setFixedSize(32, m_pickButton->sizeHint().height() - 2 * m_swatch->frameWidth());
    colorRow->addWidget(m_swatch);
    colorRow->addWidget(m_pickButton);
    colorRow->addStretch();
    grid->addLayout(colorRow, 0, 1);
    updateSwatch();

    grid->addWidget(new QLabel(tr("Line Width:"), this), 1, 0);
    auto* widthRow = new QHBoxLayout;
    widthRow->setSpacing(6);
    m_widthEditor = new NumericEditWidget(this);
    m_widthEditor->init(NumericUnit::None, 1, NumericScale::Linear, 0.5, 10.0, lineWidth, 0.5);
    m_widthEditor->setToolTip(wrapToolTipText(tr("Set the line width in pixels")));
    widthRow->addWidget(m_widthEditor);
    widthRow->addStretch();
    grid->addLayout(widthRow, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_resetButton = new QPushButton(tr("Reset to Default"), this);
    buttons->addWidget(m_resetButton);
    // Return commits a typed width; as the dialog's default button either would also act.
    m_pickButton->setAutoDefault(false);
    m_resetButton->setAutoDefault(false);
    outer->addLayout(buttons);

    // Each change restarts the 250 ms, so a quick run of changes leads to one signal carrying the
    // final values.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(250);
    connect(m_pickButton, &QPushButton::clicked, this, &LineColorDialog::pickColor);
    connect(m_widthEditor, &NumericEditWidget::valueChanged, this, [this](double width) {
        m_lineWidth = static_cast<float>(width);
        markPending();
    });
    connect(&m_debounce, &QTimer::timeout, this, &LineColorDialog::report);
    connect(m_resetButton, &QPushButton::clicked, this, &LineColorDialog::resetToDefault);
    setMinimumWidth(300);
}

LineColorDialog::~LineColorDialog()
{
    // Counterpart of the application-wide filter installed in showEvent().
    qApp->removeEventFilter(this);
}

void LineColorDialog::updateSwatch()
{
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::All, QPalette::Window, bgrColor(m_color));
    m_swatch->setPalette(palette);
}

void LineColorDialog::markPending()
{
    m_pending = true;
    m_debounce.start();
}

void LineColorDialog::report()
{
    // Both the timer and done() call this; the flag keeps a change from being reported twice.
    if (!m_pending)
        return;
    m_pending = false;
    emit valuesChanged(m_color, m_lineWidth);
}

QColor LineColorDialog::askForColor(const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, this, title);
}

void LineColorDialog::pickColor()
{
    // The picker takes the activation away from this dialog, which would otherwise make it close.
    // Each way out of this method must clear the flag again.
    m_pickerOpen = true;
    const QColor initial = bgrColor(m_color);
    const QColor picked = askForColor(initial, tr("Pick Color for %1").arg(m_entryName));
    // A cancelled picker returns an invalid colour. That, or the same colour again, changes
    // nothing and sends no signal.
    if (!picked.isValid() || picked.rgb() == initial.rgb()) {
        m_pickerOpen = false;
        return;
    }
    m_color = colorToBgr(picked);
    updateSwatch();
    markPending();
    m_pickerOpen = false;
}

void LineColorDialog::resetToDefault()
{
    auto& manager = FontAndColorSchema::globalManager();
    const auto& schemas = manager.schemas();
    const auto found = schemas.find(manager.currentName());
    // If the current name has no schema, the values stay as they are.
    if (found == schemas.end())
        return;
    m_color = found->second.colors.color(m_colorId) & 0x00FFFFFFu;
    m_lineWidth = found->second.colors.lineWidth(m_colorId);
    updateSwatch();
    m_widthEditor->setValue(m_lineWidth);
    // Called directly so that a reset that alters just the colour is reported as well.
    markPending();
}

// Puts the dialog's top edge at p, centred sideways on it, then moves it into the screen's
// available area.
void LineColorDialog::placeNear(const QPoint& p)
{
    // Settles the size first, since the position depends on width and height.
    adjustSize();
    const QScreen* screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    int x = p.x() - static_cast<int>(std::lround(width() / 2.0));
    int y = p.y();
    // With a right edge at 1919, a width of 300 and p.x() = 1900, x starts at 1750 and is pulled
    // back to 1619.
    if (x + width() > area.right())
        x = area.right() - width();
    if (y + height() > area.bottom())
        y = area.bottom() - height();
    // Left and top are checked last, so a dialog larger than the screen keeps its upper left
    // corner visible.
    if (x < area.left())
        x = area.left();
    if (y < area.top())
        y = area.top();
    move(x, y);
}

void LineColorDialog::closeSoon()
{
    // Closing waits until control is back in the event loop, because the callers are still in the
    // middle of handling an event.
    QTimer::singleShot(0, this, &QWidget::close);
}

// QDialog routes Escape and close() through reject() to here, so those ways out also deliver a
// waiting change.
void LineColorDialog::done(int result)
{
    // A change made just before closing would otherwise be lost with the timer.
    m_debounce.stop();
    report();
    QDialog::done(result);
}

void LineColorDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Presses outside the dialog go to other widgets, so they can be noticed only by filtering the
    // whole application.
    qApp->installEventFilter(this);
}

bool LineColorDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_swatch && type == QEvent::MouseButtonPress) {
        pickColor();
        return true;
    }
    // A press outside is swallowed and closes the dialog; a release outside is swallowed too but
    // closes nothing. Events inside the dialog pass on as normal.
    if (!m_pickerOpen && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const QRect own(mapToGlobal(QPoint(0, 0)), size());
        if (!own.contains(roundedGlobal(static_cast<QMouseEvent*>(event)))) {
            if (type == QEvent::MouseButtonPress)
                closeSoon();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool LineColorDialog::event(QEvent* event)
{
    // Covers activation moving to another window without a press that the filter could see, for
    // example by keyboard.
    if (event->type() == QEvent::WindowDeactivate && !m_pickerOpen) {
        closeSoon();
        event->accept();
        return true;
    }
    return QDialog::event(event);
}
