#pragma once

// The marks of sounding notes on a staff view, drawn every frame over its bitmap as textured
// rectangles from a small sprite atlas: a solid piece stretched over each ledger line and the
// note head, sharp-and-note and flat-and-note glyphs of the music font as the staff measured
// them. The atlas is painted again only when the glyph measurements or the colour change.
//
// Threads: render thread, inside the pane's synchronisation while the main thread is blocked.
// Owned by its staff view.

#include "Rhi/Sinks/TexturedRectSinkRhi.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>

class AmbitusViewSizeCalculator;
struct RhiRenderContext;

class StaffSpriteOverlay {
public:
    enum Piece { LinePiece = 0, NotePiece = 1, SharpPiece = 2, FlatPiece = 3 };

    StaffSpriteOverlay();

    // Paints the atlas again when the measurements or the colour differ from the last ones.
    void setGlyphs(const AmbitusViewSizeCalculator& metrics, const QColor& color);
    // Makes the sink and its texture; false while either cannot be made.
    bool prepare(RhiRenderContext& ctx);
    // Starts the frame's marks for a view of that size (the viewport it is drawn in).
    void begin(QSize viewSize);
    // A mark at rect (view pixels); for a glyph, offset is where rect starts inside the glyph
    // (non-zero when the mark was cut at the view's edge). A line piece is stretched over rect.
    void addSprite(Piece piece, const QRect& rect, QPoint offset = QPoint());
    void enqueue(RhiRenderContext& ctx);

    const QImage& atlas() const { return m_atlas; }
    // The atlas rectangle of a piece.
    QRect pieceRect(Piece piece) const { return m_pieces[size_t(piece)]; }
    const TexturedRectSinkRhi& sink() const { return m_sink; }

private:
    struct GlyphKey {
        QString family;
        int pixelSize = 0;
        double horizontalScale = 0.0;
        std::array<int, 3> advances {};
        std::array<QRect, 3> tight {};
        QRgb color = 0;
        bool operator==(const GlyphKey&) const = default;
    };

    TexturedRectSinkRhi m_sink;
    QImage m_atlas;
    bool m_atlasChanged = false;
    std::array<QRect, 4> m_pieces {};
    GlyphKey m_key;
    QSize m_viewSize;
};
