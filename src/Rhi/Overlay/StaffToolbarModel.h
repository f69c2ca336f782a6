#pragma once

// The toolbar of the staff views (context property "staffToolbarData"): its
// placement on the staff view under the pointer, hover, the preset list and
// the transparency slider filled by the staff view's preset controller, and
// the user's requests, which are only emitted as signals.
//
// Threads: main thread; the placement is written by the graph window's
// synchronisation while the main thread is blocked. Ownership: the staff view
// that holds the toolbar is not owned; the model forgets it when it is deleted.

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class QFont;
class QPalette;
class RhiChildWindow;

class StaffToolbarModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRectF viewRect READ viewRect NOTIFY placementChanged)
    Q_PROPERTY(bool available READ available NOTIFY placementChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)
    Q_PROPERTY(QVariantList presets READ presets NOTIFY contentChanged)
    Q_PROPERTY(int currentPreset READ currentPreset NOTIFY contentChanged)
    Q_PROPERTY(QString presetText READ presetText NOTIFY contentChanged)
    Q_PROPERTY(double nameColumnWidth READ nameColumnWidth NOTIFY contentChanged)
    Q_PROPERTY(double listWidth READ listWidth NOTIFY contentChanged)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY contentChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY contentChanged)
    Q_PROPERTY(double fontPointSize READ fontPointSize NOTIFY contentChanged)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY contentChanged)
    Q_PROPERTY(bool sliderVisible READ sliderVisible NOTIFY sliderChanged)
    Q_PROPERTY(int sliderHeight READ sliderHeight NOTIFY sliderChanged)
    Q_PROPERTY(int transparency READ transparency NOTIFY sliderChanged)
    Q_PROPERTY(
        QPointF valueTipAnchor READ valueTipAnchor WRITE setValueTipAnchor NOTIFY valueTipAnchorChanged)
    Q_PROPERTY(bool dragging READ dragging WRITE setDragging NOTIFY draggingChanged)
    Q_PROPERTY(bool listOpen READ listOpen WRITE setListOpen NOTIFY listOpenChanged)

public:
    explicit StaffToolbarModel(QObject* parent = nullptr);

    QRectF viewRect() const { return m_viewRect; }
    bool available() const { return m_available; }
    bool hovered() const { return m_hovered; }
    QVariantList presets() const { return m_presets; }
    int currentPreset() const { return m_currentPreset; }
    QString presetText() const { return m_presetText; }
    double nameColumnWidth() const { return m_nameColumnWidth; }
    double listWidth() const { return m_listWidth; }
    double rowHeight() const { return m_rowHeight; }
    QString fontFamily() const { return m_fontFamily; }
    double fontPointSize() const { return m_fontPointSize; }
    int fontPixelSize() const { return m_fontPixelSize; }
    QVariantMap colors() const { return m_colors; }
    bool sliderVisible() const { return m_sliderVisible; }
    int sliderHeight() const { return m_sliderHeight; }
    int transparency() const { return m_transparency; }
    QPointF valueTipAnchor() const { return m_valueTipAnchor; }
    bool dragging() const { return m_dragging; }
    bool listOpen() const { return m_listOpen; }
    // The staff view that shows the toolbar now; null when none does or it has been deleted.
    RhiChildWindow* view() const;

    // placementChanged when the rectangle or availability differ; the view is not the scene's.
    void setPlacement(const QRectF& viewRect, bool available, RhiChildWindow* view);
    void setHovered(bool on);
    // Always emits contentChanged.
    void setPresets(const QVariantList& presets, int currentPreset, const QString& presetText,
        double nameColumnWidth, double listWidth, double rowHeight);
    void setSlider(int transparency, bool visible, int height);
    // Font family and sizes, and the colours of the palette's active group.
    void setStyle(const QFont& font, const QPalette& palette);
    void setValueTipAnchor(const QPointF& anchor);
    void setDragging(bool on);
    void setListOpen(bool on);

    Q_INVOKABLE void selectPreset(int row) { emit presetSelected(row); }
    Q_INVOKABLE void requestTransparency(int value) { emit transparencyRequested(value); }
    Q_INVOKABLE void notifyToolbarEntered() { emit toolbarEntered(); }

signals:
    void placementChanged();
    void hoveredChanged();
    void pointerMoved();
    void hideRequested();
    void contentChanged();
    void sliderChanged();
    void valueTipAnchorChanged();
    void draggingChanged();
    void listOpenChanged();
    void presetSelected(int row);
    void transparencyRequested(int value);
    void toolbarEntered();

private:
    QRectF m_viewRect;
    bool m_available = false;
    QPointer<RhiChildWindow> m_view;
    bool m_hovered = false;
    QVariantList m_presets;
    int m_currentPreset = -1;
    QString m_presetText;
    double m_nameColumnWidth = 0.0;
    double m_listWidth = 0.0;
    double m_rowHeight = 16.0;
    QString m_fontFamily;
    double m_fontPointSize = 13.0;
    int m_fontPixelSize = -1;
    QVariantMap m_colors;
    bool m_sliderVisible = false;
    int m_sliderHeight = 0;
    int m_transparency = 0;
    QPointF m_valueTipAnchor { 0, 0 };
    bool m_dragging = false;
    bool m_listOpen = false;
};
