#pragma once

// The staff view: a narrow view beside a frequency view that follows its frequency axis and
// shows the ranges of the active voice-range set as coloured bands with their names, over a
// grand staff when note lines are displayed. Ranges with a centre frequency are playable (the
// input states sound their tone, the status bar reads out the one under the pointer); the notes
// that sound in the document are marked every frame.
//
// Threads: paintBitmap, initialize and enqueueDrawables (which places and draws the marks of
// sounding notes) run on the render thread while the main thread is blocked; onTonesChanged
// may come on any thread and only asks for a frame; everything else runs on the main thread.
// Ownership: the pane owns the view; the session and its tone holder are not owned and outlive it.

#include "Core/Listeners/CustomUIListener.h"
#include "Guides/Piano/ToneSelectionHost.h"
#include "Guides/Staff/AmbitusViewSizeCalculator.h"
#include "Guides/Staff/StaffSpriteOverlay.h"
#include "Rhi/Panes/RhiBitmapChildWindow.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <vector>

class GuideViewSession;
class QPainter;
struct HoverCursorInfo;

class AmbitusView : public RhiBitmapChildWindow,
                    public MidiInputSource,
                    public AmbitusViewSizeCalculator,
                    public Options::OptionsChangeListener,
                    public CustomUIListener,
                    public StatusbarSource {
    Q_OBJECT

public:
    static constexpr int kContextMenuKind = 3;
    static constexpr int kPointingHandCursor = 10;

    // One mark of a sounding note, in window pixels: a ledger line or the note's glyph (note
    // head, sharp and note, or flat and note, as GrandStaffPainter places them). offset is where
    // a mark cut at the view's edge starts inside its whole rectangle.
    struct StaffSprite {
        enum Kind { LedgerLine, Glyph };
        Kind kind;
        QRect rect;
        QString glyph;
        QPoint offset;
        bool operator==(const StaffSprite&) const = default;
    };

    // A playable range under a point.
    struct RangeHit {
        bool hit = false;
        float frequency = 0.0f;
        QRect rect;
    };

    AmbitusView(GuideViewSession* session, int axisIndex, MultiRhiWindow* pane, int id);
    ~AmbitusView() override;

    // RhiChildWindow.
    bool paintBitmap() override;
    void update() override;
    // The staff toolbar stands over this view.
    bool isStaffView() override { return true; }
    // The marks of sounding notes are drawn with the RHI over the bitmap, every frame.
    bool drawsWithRhi() override { return true; }
    void initialize(RhiRenderContext& ctx) override;
    void enqueueDrawables(RhiRenderContext& ctx) override;
    // The rulers of frequency axis 0 cross the view, as they cross a spectrogram.
    int rulerAxisIndex() override { return 0; }
    RhiChildWindowInput* createInput() override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Paints whatever the bitmap state; reports whether anything was painted.
    bool paintNow();
    // Colours and label font again from the palette, colour table and font table.
    void customUIChanged() override;
    void optionsChanged() override;
    void onTonesChanged() override;

    // Sets the hover frequency and name as a side effect.
    RangeHit playableRangeAt(QPoint point);
    // The per-frame marks of the notes that sound in the active document (channels 0 and 1) and
    // of the current pitch note, clipped to the view.
    void updateOverlays();
    const std::vector<StaffSprite>& overlaySprites() const { return m_sprites; }
    const StaffSpriteOverlay& spriteOverlay() const { return m_overlay; }
    void fillStatus(HoverCursorInfo& record) const;
    // StatusbarSource: the window's readout record, filled by fillStatus.
    HoverCursorInfo* hoverCursorInfo() override;
    void fillHoverCursorInfo(HoverCursorInfo& record) override { fillStatus(record); }

    GuideViewSession* session() const { return m_session; }
    int axisIndex() const { return m_axisIndex; }
    bool isBitmapDirty() const { return m_dirty; }
    double hoverFrequency() const { return m_hoverFrequency; }
    const QString& hoverName() const { return m_hoverName; }
    QColor background() const { return m_background; }
    QColor textColor() const { return m_textColor; }
    QColor secondTextColor() const { return m_secondTextColor; }
    int labelFontHeight() const { return m_labelFontHeight; }
    // The band colour of a display colour at transparency t.
    QColor mixedColor(const QColor& color, int transparency) const;
    static QString displayName(const Options::AmbitusData::Range& range);

private:
    void paint(QPainter& painter, const QSize& size);
    void paintColumns(QPainter& painter, const QSize& size, int t, bool staff, const QColor& labelColor);
    void paintRows(QPainter& painter, const QSize& size, int t, bool staff, const QColor& labelColor);
    // A band between the pixels of the four bounds; columns span x1..x2, rows top..bottom.
    void paintBand(QPainter& painter, const double bounds[4], int from, int to, const QColor& color);
    void paintRepeatedBands(QPainter& painter, const Options::AmbitusData::Range& range, int from, int to,
        const QColor& color, double centRadius);
    // The pixel of a frequency along the axis (rows grow downwards on a vertical axis).
    double axisPixel(double frequency) const;
    bool testRange(const Options::AmbitusData::Range& range, QPoint point, int across1, int across2,
        RangeHit& hit) const;

    GuideViewSession* m_session;
    int m_axisIndex;
    QColor m_background;
    QColor m_textColor;
    QColor m_secondTextColor;
    int m_labelFontHeight = 0;
    double m_hoverFrequency = 0.0;
    QString m_hoverName;
    bool m_dirty = true;
    std::vector<StaffSprite> m_sprites;
    StaffSpriteOverlay m_overlay;
};
