/*
 * Fills a region from a supplied picture or, until setImage() has been called, leaves it to the
 * plain colour given by backgroundColour().
 */
#include "Widgets/Legend/FillerPanel.h"

#include "Settings/Colors/ColorTable.h"

#include <QPainter>

FillerPanel::FillerPanel(QObject*, MultiRhiWindow* pane, int viewId)
    : RhiBitmapChildWindow(pane, viewId)
{
}

FillerPanel::~FillerPanel() = default;

void FillerPanel::setImage(const QImage& image)
{
    m_image = image;
    m_hasImage = true;
}

bool FillerPanel::backgroundColour(quint32& argb)
{
    argb = ColorTable::getQColor(ColorTable::ScaleBackground).rgb() | 0xFF000000u;
    return !m_hasImage;
}

bool FillerPanel::paintBitmap()
{
    if (!m_hasImage || isPainted())
        return false;
    QImage& target = paintTarget();
    if (target.isNull())
        return false;
    {
        // The inner scope ends the painter before the bitmap is marked as painted.
        QPainter painter(&target);
        painter.drawImage(QRectF(localRect()), m_image);
    }
    setPainted();
    return true;
}
