#pragma once

// The shared image of the views' small texts and marks: harmonic labels H1 to
// H16, a horizontal and a vertical bar mark, the ruler labels fR1 to fR12, the
// channel labels, a solid square for untextured fills and four slots in which
// a note glyph of the staff font is redrawn on demand. The views draw the
// entries as textured rectangles; between rebuilds only the note slots change,
// and the dirty rectangle says which part to upload again.
//
// Threads: the shared instance is used on the render thread inside the
// per-frame synchronisation, under the global render lock; it has no lock of
// its own. measureHarmonicMarker works on a temporary and may run anywhere a
// QPainter may.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStaticText>

#include <array>

class LabelAtlas : public QImage {
public:
    enum EntryKind { HarmonicLabel, HorizontalBar, VerticalBar, RulerLabel, SolidSquare, ChannelLabel };
    static constexpr int kHarmonicCount = 16;
    static constexpr int kRulerCount = 12;
    static constexpr int kChannelCount = 4;
    static constexpr int kNoteSlotCount = 4;

    // What one note slot shows; the reset key matches no real request.
    struct NoteSlot {
        QRect accidentalArea;
        QRect noteArea;
        int pixelSize = 0;
        bool sharp = true;
        QRgb color = 0;
        bool operator==(const NoteSlot&) const = default;
    };

    LabelAtlas();
    ~LabelAtlas();

    static LabelAtlas& instance();

    void rebuild(double barThickness);
    // The rectangle of an entry (image pixels, inclusive corners); the solid
    // square's 2 x 2 interior; null for an unknown kind or index.
    QRect entryRect(EntryKind kind, int index = 0) const;
    int spaceAdvance() const { return m_spaceAdvance; }
    int markerGap() const { return m_markerGap; }

    // sizes[0]: the wanted size of the accidental-and-note glyph, sizes[1]
    // that of the plain note glyph.
    NoteSlot updateNoteSlot(int slot, const QFont& font, bool sharp, const std::array<QSize, 2>& sizes);
    QRect takeDirtyRect();
    void invalidateNoteSlots();
    const QRect& dirtyRect() const { return m_dirty; }

    static void measureHarmonicMarker(int* width, int* height);
    static QString harmonicLabelText(int index);

    // The staff font's glyphs: note, sharp and note, flat and note.
    static const QString& staffNoteGlyph();
    static const QString& staffSharpNoteGlyph();
    static const QString& staffFlatNoteGlyph();
    static QFont makeStaffFont(int pixelSize);

    QSize accidentalGlyphSize() const { return m_accidentalGlyph; }
    QSize noteGlyphSize() const { return m_noteGlyph; }
    const std::array<QRect, 2>& noteSlotCells(int slot) const { return m_slotCells[size_t(slot)]; }
    int harmonicRowHeight() const { return m_harmonicRowHeight; }
    int widestHarmonicAdvance() const { return m_widestHarmonic; }

private:
    void layoutHarmonicRow(double barThickness);
    static QFont harmonicFont();
    static QFont rulerFont();
    static void drawFitted(QPainter& painter, const QFont& font, const QString& text, const QRect& rect);

    int m_width = 0;
    int m_height = 0;
    std::array<QRect, kHarmonicCount> m_harmonics;
    QRect m_horizontalBar;
    QRect m_verticalBar;
    std::array<QRect, kRulerCount> m_rulers;
    std::array<QRect, kChannelCount> m_channels;
    QRect m_solidSquare;
    std::array<NoteSlot, kNoteSlotCount> m_slots;
    std::array<std::array<QRect, 2>, kNoteSlotCount> m_slotCells;
    QSize m_accidentalGlyph { -1, -1 };
    QSize m_noteGlyph { -1, -1 };
    QRect m_dirty;
    int m_widestHarmonic = 0;
    int m_harmonicRowHeight = 0;
    int m_rulerRowHeight = 0;
    int m_channelRowHeight = 0;
    int m_slotRowWidth = 0;
    int m_slotRowHeight = 0;
    int m_spaceAdvance = 0;
    int m_markerGap = 0;
    int m_barLength = 0;
    int m_barThickness = 0;
    std::array<QStaticText, kRulerCount> m_rulerTexts;
};
