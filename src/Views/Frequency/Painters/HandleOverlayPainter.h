#pragma once

// The interactive decorations of a frequency view: note slider bodies (cut
// from the slider bitmap the view paints) with their knobs and level bars,
// and the handles and buttons of the frequency filters. Slider bodies are
// textured rectangles in the painter's own sink; knobs and filter handles are
// cells of the handle atlas drawn through the window's handle overlay,
// clipped to the view. Without an overlay, bodies are still drawn and handles
// are not.
//
// Threads: render thread, inside the per-frame synchronisation. Owned by its
// frequency view painter; the overlay it is given is the window's and is only
// used during the frame.

#include "Rhi/Sinks/LineSinkRhi.h"
#include "Rhi/Sinks/TexturedRectSinkRhi.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <vector>

class ButtonPositions;
class FrequencyFilterData;
class GLPainterParent;
class LinLogConverter;
class QImage;
class WindowHandleOverlay;
struct RhiRenderContext;

class HandleOverlayPainter {
public:
    // One note slider as this view's lane shows it.
    struct Slider {
        struct Piece {
            QPoint position;
            QRect source; // in the slider bitmap, inclusive corners
        };
        std::vector<Piece> pieces;
        std::array<float, 2> levels { 0.0f, 0.0f };
        std::array<QPointF, 3> knobs;
        // This slider is the active one; its active handle (0-2, -1 none).
        bool active = false;
        int activeHandle = -1;
        // Bits 3 to 5 dim the first to third knob.
        unsigned flags = 0;
        // The slider's third input to the knob state rule.
        bool selected = false;
    };
    // The document's filters as the view draws their handles.
    struct FilterInput {
        const FrequencyFilterData* filters = nullptr;
        const LinLogConverter* axis = nullptr;
        const ButtonPositions* layout = nullptr;
        int viewWidth = 0;
        int viewHeight = 0;
        bool frequencyVertical = true;
    };

    HandleOverlayPainter(int laneIndex, bool reversed);
    ~HandleOverlayPainter();

    void initialize(RhiRenderContext& ctx);
    void resize(int width, int height, double ratio);
    void setTransparency(bool on, float opacity);
    void setOverlay(WindowHandleOverlay* overlay, QPoint origin, const QRect& viewRect);
    void setFrequencyVertical(bool vertical) { m_frequencyVertical = vertical; }
    // Makes the slider texture from the bitmap when needed; true when it made one.
    bool setBitmap(const QImage& image, RhiRenderContext& ctx);
    // The global handle size (the atlas cell size S).
    void setCellSize(int cellSize) { m_cellSize = cellSize; }

    void drawSliders(const std::vector<Slider>& sliders, const std::vector<int>& highlighted);
    // Takes overlay as this view's handle overlay for the frame: the handle atlas the parent
    // paints as its texture, the view's size, emptied, origin and clip the view itself (the
    // overlay is drawn in the view's viewport). Without a device it leaves no overlay.
    void beginOverlay(WindowHandleOverlay& overlay, GLPainterParent& parent, RhiRenderContext& ctx);
    // The parent's note sliders for the frame: the slider bitmap it paints (its texture made or
    // uploaded again), the bodies, and the knobs and level bars of the highlighted sliders while
    // the parent's highlight is on; the sinks are enqueued. Nothing while the parent paints none.
    void drawNoteSliders(GLPainterParent& parent, RhiRenderContext& ctx, bool transparent, float opacity);
    void drawFilters(const FilterInput& input);
    void drawAtlasCell(float sourceX, float sourceY, float width, float height, float x, float y);
    void drawLevelBar(float fraction);
    // A destination size of 0 takes the source size.
    void addTexturedRect(int sx, int sy, int sw, int sh, int dx, int dy, int dw = 0, int dh = 0);

    LineSinkRhi& lineSink() { return m_lineSink; }
    TexturedRectSinkRhi& textureSink() { return m_textureSink; }

private:
    // One atlas cell (w x h cells) of kind and state at the view position, clipped to the view.
    void drawHandle(int kind, int state, QPoint position, int w = 1, int h = 1);

    float m_ndcX = 0.0f;
    float m_ndcY = 0.0f;
    int m_width = 0;
    int m_height = 0;
    int m_textureWidth = -1;
    int m_textureHeight = -1;
    bool m_frequencyVertical = true;
    bool m_reversed;
    int m_laneIndex;
    int m_cellSize = 15;
    LineSinkRhi m_lineSink;
    TexturedRectSinkRhi m_textureSink;
    float m_opacity = 1.0f;
    WindowHandleOverlay* m_overlay = nullptr;
    QPoint m_origin;
    QRect m_viewRect;
    // The atlas image the overlay's texture was made from.
    qint64 m_atlasKey = 0;
};
