#pragma once

#include "Rhi/Panes/RhiBitmapChildWindow.h"

#include <QImage>

// Fills a pane region no view uses: with the picture the container supplies, stretched to the
// region, or else with the scale background colour.
// Threads and ownership: as ColorLegend.
class FillerPanel : public RhiBitmapChildWindow {
    Q_OBJECT
public:
    FillerPanel(QObject* container, MultiRhiWindow* pane, int viewId);
    ~FillerPanel() override;

    void setImage(const QImage& image);
    bool hasImage() const { return m_hasImage; }

    bool backgroundColour(quint32& argb) override;
    bool usesBitmapAtlas() override { return m_hasImage; }
    bool paintBitmap() override;

private:
    bool m_hasImage = false;
    QImage m_image;
};
