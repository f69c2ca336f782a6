/*
 * Resizing replaces all three images and, like update(), clears the painted flag before handing
 * over to the base class.
 */
#include "Rhi/Panes/RhiBitmapChildWindow.h"

#include "Rhi/Panes/MultiRhiWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"

RhiBitmapChildWindow::RhiBitmapChildWindow(MultiRhiWindow* pane, int id)
    : RhiChildWindow(pane, id)
{
}

void RhiBitmapChildWindow::setGeometry(const QRect& rect)
{
    for (QImage& image : m_images) {
        // expandedTo raises a negative side to 0: a width of -5 becomes 0, giving a null image
        // that fill() leaves alone.
        image = QImage(rect.size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        image.fill(Qt::transparent);
    }
    m_painted = false;
    RhiChildWindow::setGeometry(rect);
}

void RhiBitmapChildWindow::update()
{
    m_painted = false;
    RhiChildWindow::update();
}
