/*
 * Paints a colour bar with its scale into the child window's bitmap and opens the context menu for
 * it. paintBitmap() places the bar using the label width measured beforehand by
 * updateLabelWidth(), asks for one gradient entry per pixel row, then draws bar, frame and axis.
 * It refreshes m_mapping before the axis is drawn, as m_scale was given its address.
 */
#include "Widgets/Legend/ColorLegend.h"

#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/MainApp.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QContextMenuEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kLegendAxisKind = 5;
constexpr int kLegendContextMenu = 22;

} // namespace

ColorLegend::ColorLegend(QObject*, MultiRhiWindow* pane, int viewId)
    : RhiBitmapChildWindow(pane, viewId)
    , m_scale(&m_mapping, nullptr, true)
{
    m_scale.updateFont();
    m_scale.axisKind = kLegendAxisKind;
    updateLabelWidth();
}

ColorLegend::~ColorLegend() = default;

int ColorLegend::updateLabelWidth()
{
    m_scale.updateFont();
    m_labelWidth = m_scale.requiredSize(false);
    return m_labelWidth;
}

bool ColorLegend::paintBitmap()
{
    if (isPainted())
        return false;
    QImage& image = paintTarget();
    if (image.isNull())
        return false;

    m_bounds = localRect();
    const double ui = CDPI::uiScaleFactor;
    const int s = static_cast<int>(std::lround(7 * ui));
    // Both corners are inclusive. At a scale of 1.5, 7 * 1.5 rounds to s = 11, so the bar starts
    // 22 pixels in and 11 down.
    m_bar = QRect(QPoint(m_bounds.left() + 2 * s, m_bounds.top() + s),
        QPoint(m_bounds.right() - m_labelWidth - 1, m_bounds.bottom() - s - 1));

    Options::KalventGraphOptions& options = Options::KalventGraphOptions::global();
    m_gradient = options.colorGradient();
    const int n = m_bar.bottom() - m_bar.top() + 1;
    image.fill(ColorTable::getQColor(ColorTable::ScaleBackground));
    if (n < 0)
        return false;
    m_table.setNumEntries(n, 0);
    m_gradient.fillTable(m_table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);

    QPainter painter(&image);
    QColor frame = ColorTable::getQColor(ColorTable::ScaleTicks);
    frame.setAlpha(255);
    painter.setPen(QPen(frame, ui));

    const double top = options.analyzerData.colorMapTop;
    const double bottom = top - options.analyzerData.colorMapRange;
    const double pixels = m_bar.bottom() - m_bar.top();
    // Negative for a positive range, because y grows downwards. With top 0, range 100 and a bar
    // from y = 10 to 210, pixelsPerValue is -2, centreValue -50 and centrePixel 110, which puts
    // value 0 at y = 10.
    const double values = bottom - top;
    m_mapping.extent = bottom - top;
    m_mapping.centreValue = (top + bottom) / 2;
    m_mapping.centrePixel = (m_bar.top() + m_bar.bottom()) / 2.0;
    m_mapping.pixelsPerValue = values != 0.0 ? pixels / values : 0.0;
    m_mapping.valuesPerPixel = pixels != 0.0 ? values / pixels : 0.0;

    for (int i = 0; i < n && i < static_cast<int>(m_table.entries.size()); ++i) {
        const uint32_t entry = m_table.entries[size_t(i)];
        // Entry 0 lands on the lowest row and later ones climb. Red is in the low byte of an
        // entry, then green, then blue.
        const int y = m_bar.bottom() - i;
        painter.fillRect(QRect(QPoint(m_bar.left(), y), QPoint(m_bar.right(), y)),
            QColor(entry & 0xFF, (entry >> 8) & 0xFF, (entry >> 16) & 0xFF));
    }
    // Qt draws an outline's right and bottom lines one past its width and height, so the frame
    // falls just outside the bar.
    const QRect outline(m_bar.left() - 1, m_bar.top() - 1, m_bar.width() + 1, m_bar.height() + 1);
    painter.drawRects(&outline, 1);
    m_scale.drawAxisInRect(painter, m_bar.right() + static_cast<int>(ui), m_bounds.right(), m_bar.top(),
        m_bar.bottom(), true, false, true, bottom, top);
    painter.end();
    setPainted();
    return true;
}

void ColorLegend::contextMenuEvent(QContextMenuEvent* event)
{
    AppEngine* engine = AppEngine::current();
    if (MainApp* app = engine ? engine->getMainApp() : nullptr)
        app->popupContextMenu(kLegendContextMenu, event->globalPos(), this, 0);
}
