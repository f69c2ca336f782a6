#pragma once

// A child that paints its whole picture with QPainter into one of three
// rotating images; the pane uploads the newest painted image into its atlas
// texture at the child's place. The rotation never paints into the image
// whose upload is still pending.
//
// Threads: as RhiChildWindow; paintBitmap runs on the render thread.

#include "Rhi/Panes/RhiChildWindow.h"

#include <QImage>

#include <array>

class RhiBitmapChildWindow : public RhiChildWindow {
    Q_OBJECT

public:
    RhiBitmapChildWindow(MultiRhiWindow* pane, int id);

    void setGeometry(const QRect& rect) override;
    void update() override;
    // Drawn through the pane's atlas, from the picture it paints.
    bool isDrawnPlain() override { return false; }
    bool usesBitmapAtlas() override { return true; }

    bool isPainted() const { return m_painted; }
    bool isUploadPending() const { return m_uploadPending; }
    int uploadIndex() const { return m_uploadIndex; }
    int nextIndex() const { return m_nextIndex; }
    const QImage& image(int index) const { return m_images[size_t(index)]; }

protected:
    // The image the next paint goes into.
    QImage& paintTarget() { return m_images[size_t(m_nextIndex)]; }
    void setPainted() { m_painted = true; }

private:
    friend class MultiRhiWindow;

    bool m_painted = false;
    bool m_uploadPending = false;
    int m_uploadIndex = 0;
    std::array<QImage, 3> m_images;
    int m_nextIndex = 0;
};
