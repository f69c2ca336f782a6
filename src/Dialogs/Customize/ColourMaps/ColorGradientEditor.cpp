/*
 * Turns mouse and key events into edits of m_model and paints that model through m_table, which
 * holds one colour per row of the bar. updateLayout() sets the rectangles that painting and the
 * row/position conversions share, so it has to run after a change of size or scale font.
 * paintEvent() also writes each marker's rectangle back into its slider. The press handler leaves
 * the drag state for the move handler in m_pressRow, m_dragPosition, m_dragging and m_leftPressed.
 * Drags, deletions and new colours end in notify().
 */
#include "Dialogs/Customize/ColourMaps/ColorGradientEditor.h"

#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Colors/ColorWords.h"
#include "Widgets/Cursors/UICursor.h"

#include <QColorDialog>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDbAxisKind = 5;
constexpr int kPointingHandCursor = 10;
constexpr int kDragThresholdRows = 4;
constexpr double kFineDragFactor = 0.1;

uint32_t packedColor(const ColorGradientModel::Slider& slider)
{
    return colorWordFromRgbF(slider.red, slider.green, slider.blue);
}

// Red sits in the low byte, so 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// ignored and the result is fully opaque.
QColor opaqueColor(uint32_t word)
{
    return QColor(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

// The font of the control points' dB labels.
QFont labelFont()
{
    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::Scales), font);
    return font;
}

} // namespace

ColorGradientEditor::ColorGradientEditor(QWidget* parent)
    : QWidget(parent)
    , m_axisPainter(&m_dbMap, nullptr, false)
{
    m_axisPainter.axisKind = kDbAxisKind;
    m_axisPainter.updateFont();
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setFixedWidth(kWidth);
}

ColorGradientEditor::~ColorGradientEditor() = default;

// The font comes first because updateLayout() asks the axis painter for its label width. No
// repaint is requested here; that is left to the caller.
void ColorGradientEditor::updateScaleFont()
{
    m_axisPainter.updateFont();
    updateLayout();
}

void ColorGradientEditor::updateLayout()
{
    const int w = width();
    const int h = height();
    const int labelWidth = m_axisPainter.requiredSize(false);
    // A marker holds its label, whose baseline is the marker's top plus the ascent; the bar leaves
    // the end markers, outline included (one row below the rectangle), inside the widget.
    m_markerHalfHeight = std::max(5, (QFontMetrics(labelFont()).ascent() + 1) / 2);
    m_widgetRect = QRect(0, 0, w, h);
    // With a half height of 5 the lowest point lies on row h - 8, its marker ends at h - 2 and the
    // outline at h - 1, the widget's last row.
    m_bar = QRect(QPoint(labelWidth + 1, m_markerHalfHeight), QPoint(w - 2, h - 3 - m_markerHalfHeight));
    // For w = 120 and a label width of 30 the bar covers columns 31 to 118, quarter is 22 and the
    // markers span columns 53 to 96.
    const int quarter = ((w - 1) - (labelWidth + 1)) / 4;
    m_markerLeft = labelWidth + 1 + quarter;
    m_markerRight = w - 2 - quarter;
}

// For a bar from row 5 to row 105, position 0.75 lies at 0.25 * -100 + 55 = row 30. The result is
// fractional; painting truncates it to a whole row.
double ColorGradientEditor::rowOfPosition(double position) const
{
    const double y1 = m_bar.top();
    const double y2 = m_bar.bottom();
    return (position - 0.5) * -(y2 - y1) + (y1 + y2) / 2;
}

// Inverse of rowOfPosition(): on a bar from row 5 to 105, row 30 gives -25 * -0.01 + 0.5 = 0.75.
// Rows outside the bar give positions below 0 or above 1, and a one-row bar gives 0.5 for any row.
double ColorGradientEditor::positionOfRow(double row) const
{
    const double y1 = m_bar.top();
    const double y2 = m_bar.bottom();
    const double factor = y2 == y1 ? 0.0 : -1.0 / (y2 - y1);
    return (row - (y1 + y2) / 2) * factor + 0.5;
}

void ColorGradientEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

void ColorGradientEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(m_widgetRect, opaqueColor(ColorTable::getColorRgb(ColorTable::ScaleBackground)));

    const int y1 = m_bar.top();
    const int y2 = m_bar.bottom();
    const int n = y2 - y1 + 1;
    if (n <= 0)
        return;
    m_table.setNumEntries(n, 0);
    m_model.fillTable(m_table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
    for (int i = 0; i < n && i < int(m_table.entries.size()); ++i) {
        // Entry 0 belongs to the bottom row, so the table runs upwards like the positions.
        const int row = y2 - i;
        painter.fillRect(QRect(QPoint(m_bar.left(), row), QPoint(m_bar.right(), row)),
            opaqueColor(m_table.entries[size_t(i)]));
    }

    // Linear mapping between rows and dB: with top 0, range 90 and rows 5 to 95, the centre is row
    // 50 at -45 dB and each row down takes off 1 dB. The checks below avoid a division by zero for
    // a one-row bar or an empty range.
    const double T = m_axisTop;
    const double R = m_axisRange;
    const double centreRow = (y1 + y2) / 2.0;
    m_dbMap.centrePixel = centreRow;
    m_dbMap.centreValue = T - R / 2;
    m_dbMap.extent = R;
    m_dbMap.valuesPerPixel = y2 == y1 ? 0.0 : -R / (y2 - y1);
    m_dbMap.pixelsPerValue = R == 0.0 ? 0.0 : -(y2 - y1) / R;
    m_axisPainter.drawAxisInRect(painter, 0, m_bar.left() - 2, y1, y2, true, false, false, T - R, T);

    if (m_model.useGenerator)
        return;

    painter.setFont(labelFont());
    const int ascent = painter.fontMetrics().ascent();
    ColorGradientModel::Slider* selected = m_model.selectedSlider();
    for (ColorGradientModel::Slider& slider : m_model.sliders()) {
        const double exactRow = rowOfPosition(slider.position);
        const int y = int(exactRow);
        const QRect marker = QRect(
            QPoint(m_markerLeft, y - m_markerHalfHeight), QPoint(m_markerRight, y + m_markerHalfHeight + 1))
                                 .normalized();
        const uint32_t word = packedColor(slider);
        painter.setBrush(opaqueColor(word));
        painter.setPen(QPen(&slider == selected ? Qt::red : Qt::white, 1));
        painter.drawLine(m_bar.left() - 2, y, m_bar.right(), y);
        painter.drawRect(marker);
        // The drawn geometry is kept in the slider, so these fields describe the last paint and
        // lag behind a position changed since.
        slider.left = marker.left();
        slider.top = marker.top();
        slider.right = marker.right();
        slider.bottom = marker.bottom();
        slider.center = y;

        char label[32];
        std::snprintf(label, sizeof label, "%.*f", 1, m_dbMap.pixelToValue(exactRow));
        // Inverts the three colour bytes, so a white marker gets black text and a black one white
        // text.
        painter.setPen(opaqueColor(~word & 0x00FFFFFFu));
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.drawText(m_markerLeft + 3, marker.top() + ascent, QString::fromLatin1(label));
    }
}

void ColorGradientEditor::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::OtherFocusReason);
        m_model.selectSlider(m_model.hitTestSlider(pos.x(), pos.y()));
        m_model.forgetRememberedColor();
        // Starting values for mouseMoveEvent(): m_pressRow for the drag threshold, m_dragPosition
        // for the first step of a fine drag.
        m_dragPosition = positionOfRow(pos.y());
        m_pressRow = pos.y();
        m_dragging = false;
        m_leftPressed = true;
        update();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::OtherFocusReason);
        ColorGradientModel::Slider* slider = m_model.hitTestSlider(pos.x(), pos.y());
        if (!slider) {
            event->ignore();
            return;
        }
        m_model.selectSlider(slider);
        update();
        event->accept();
        showContextMenu(slider);
        return;
    }
    QWidget::mousePressEvent(event);
}

void ColorGradientEditor::showContextMenu(ColorGradientModel::Slider* slider)
{
    QMenu menu(this);
    QAction* setColor = menu.addAction(tr("Set Color"));
    QAction* remove = menu.addAction(tr("Delete"));
    // exec() returns null when the menu is dismissed, which matches neither action.
    QAction* chosen = menu.exec(QCursor::pos());
    if (chosen == setColor) {
        editColor(slider);
    } else if (chosen == remove) {
        m_model.selectSlider(slider);
        m_model.deleteSelectedSlider();
        update();
        notify();
    }
}

void ColorGradientEditor::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    setUICursor(m_model.hitTestSlider(pos.x(), pos.y()) ? kPointingHandCursor : 0);
    ColorGradientModel::Slider* selected = m_model.selectedSlider();
    if (!selected)
        return;
    // A shift of 3 rows since the press still counts as a click, 4 rows start the drag. After that
    // m_dragging lets smaller moves through.
    if (!m_dragging && std::abs(pos.y() - m_pressRow) < kDragThresholdRows)
        return;
    const double p = positionOfRow(pos.y());
    const double previous = m_dragPosition;
    m_dragging = true;
    m_dragPosition = p;

    const Qt::MouseButtons buttons = event->buttons();
    double target = 0.0;
    if ((buttons.testFlag(Qt::LeftButton) && event->modifiers().testFlag(Qt::ShiftModifier))
        || buttons.testFlag(Qt::RightButton)) {
        // Relative to the previous move event: when the mouse covers 0.10 of the bar, the point
        // moves by 0.01. A plain left drag puts the point at the mouse position instead.
        target = selected->position + kFineDragFactor * (p - previous);
    } else if (m_leftPressed) {
        target = p;
    } else {
        return;
    }
    m_model.dragSelectedSlider(target);
    update();
    notify();
}

void ColorGradientEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_leftPressed = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void ColorGradientEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || pos.y() > m_bar.bottom())
        return;
    if (ColorGradientModel::Slider* slider
        = m_model.findOrAddSlider(pos.x(), pos.y(), positionOfRow(pos.y())))
        editColor(slider);
    update();
}

void ColorGradientEditor::editColor(ColorGradientModel::Slider* slider)
{
    if (!slider)
        return;
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(opaqueColor(packedColor(*slider)));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const uint32_t chosen = colorToBgr(dialog.currentColor());
    // Compares packed 8-bit colours, so accepting an unchanged colour keeps the slider's own
    // channel values instead of replacing them with rounded ones.
    if (chosen == packedColor(*slider))
        return;
    const RgbaF channels = colorWordToRgbaF(chosen);
    slider->red = channels.red;
    slider->green = channels.green;
    slider->blue = channels.blue;
    notify();
    update();
}

void ColorGradientEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        m_model.deleteSelectedSlider();
        update();
        notify();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ColorGradientEditor::notify()
{
    if (m_listener)
        m_listener->gradientChanged();
}
