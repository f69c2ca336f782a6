#pragma once

// The vowel chart: the plane of the first (F1, horizontal, rising to the right) and second (F2,
// vertical, rising upwards) resonance, linear or logarithmic, with the vowels of the shown
// profile, the resonance matrix of the note sliders' harmonics, the interval chart, the first two
// rulers, the cursor readout, and the tone generator's resonance path as draggable nodes. A press
// or drag sets the first two resonances of the tone generator and can sound the vowel; the wheel
// and pinch zoom, a middle or Control drag pans; while vowels are edited each vowel is a
// draggable node. The picture is built in layers: a background image (interval chart, rendered
// only when its BackgroundKey changes), a chart layer image (circles, matrix, symbols, axes),
// the scene's nodes, and a light foreground drawn on every repaint.
//
// Threads: main thread only. Ownership: the view owns its images, painters and the stop button;
// the host (VowelChartHost) must be installed before a view is made and outlive it.

#include "Analysis/Display/LinLogConverter.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Guides/NodeGraph/GraphWidget.h"
#include "Settings/Guides/IntervalLines.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/ScaleTickPainter.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QPen>
#include <QPointer>
#include <QPushButton>
#include <QWidgetAction>
#include <QSize>

#include <string>
#include <vector>

class QMenu;
class VowelChartHost;
class VowelNode;

class IPAChartView : public GraphWidget, public AppEngineListener {
    Q_OBJECT

public:
    // What the background image was rendered for.
    struct BackgroundKey {
        int32_t width = 0;
        int32_t height = 0;
        double devicePixelRatio = 1.0;
        int32_t axisWidth = 0;
        int32_t plotHeight = 0;
        int32_t f1Min = 0;
        int32_t f1Max = 0;
        int32_t f2Min = 0;
        int32_t f2Max = 0;
        uint32_t backgroundColor = 0;
        int32_t fontSize = 0;
        std::string fontFamily;
        uint8_t logarithmic = 1;
        uint8_t english = 1;
        uint8_t hideIntervalLines = 1;
        bool operator==(const BackgroundKey& other) const;
    };

    explicit IPAChartView(QWidget* parent = nullptr);
    ~IPAChartView() override;

    // The registered view, or null.
    static IPAChartView* registered();

    void applySettings();
    void resetZoom();
    void startEditingVowels();
    void stopEditingVowels();
    bool isEditingVowels() const { return m_editing; }
    virtual void refreshChart();
    virtual void updateFromToneGenerator(bool rebuild);
    void setExportHighlight(bool on);
    void addVolumeControlToMenu(QMenu* menu);
    void updateGraphicsScene();
    void zoomAt(QPointF point, bool zoomF1, bool zoomF2, double factor);
    void panBy(double dx, double dy);
    void repositionNodes();
    // The view's own wheel zoom about a point (Control keeps F1, Shift keeps F2).
    void wheelZoomAt(QPointF point, int angleDeltaY, Qt::KeyboardModifiers modifiers);

    QPointF nodePositionFor(float f1, float f2) const override;
    // The exact inverse: F1 of a scene x, F2 of a scene y.
    double f1AtX(double x) const;
    double f2AtY(double y) const;
    // Whole-pixel positions as symbols and marks are drawn: x without the axis width, y flipped.
    int roundedX(double f1) const;
    int flippedY(double f2) const;

    void prepareNodeLabelPainter(QPainter& painter) override;
    void nodeMoved(Node* node) override;

    // Settings and node list as the frame reads them.
    const QList<Node*>& vowelNodes() const { return m_fixedNodes; }
    QPushButton* stopButton() const { return m_stopButton; }
    void setStoredSizeHint(QSize size) { m_storedSizeHint = size; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // State exposed for the frame and for checks.
    int axisWidth() const { return m_axisWidth; }
    int plotHeight() const { return m_plotHeight; }
    double f1Min() const { return m_f1Min; }
    double f1Max() const { return m_f1Max; }
    double f2Min() const { return m_f2Min; }
    double f2Max() const { return m_f2Max; }
    const BackgroundKey& backgroundKey() const { return m_key; }
    int backgroundRenderCount() const { return m_backgroundRenders; }
    const std::vector<QLine>& normalCrosses() const { return m_normalCrosses; }
    const std::vector<QLine>& octaveCrosses() const { return m_octaveCrosses; }
    float matrixFundamental() const { return m_matrixFundamental; }
    float currentF1() const { return m_currentF1; }
    float currentF2() const { return m_currentF2; }
    int readoutWidth() const { return m_readoutWidth; }
    const QImage& chartLayer() const { return m_chartLayer; }
    bool isPressed() const { return m_pressed; }
    bool isPanning() const { return m_panning; }
    int activeIntervalLine() const { return m_activeIntervalLine; }
    const IntervalLines& intervalLines() const { return m_intervalLines; }
    QWidgetAction* volumeAction() const { return m_volumeAction; }
    QWidget* volumeEditor() const { return m_volumeEditor; }

    // Harmonic snapping of a point to the grid of the sounding fundamental.
    bool snapToHarmonic(QPointF& point) const;
    void applyPosition(QPointF point);

    void onSlidersChanged() override;
    void onToneGeneratorChanged(int rebuild) override;

signals:
    void toolbarStatusChanged();
    void modifiedVowelPositionByMouse();
    void sizeChanged();
    void aspectLockChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;
    void nodesRebuilt() override;

private:
    VowelChartHost& host() const;
    void updatePlotLayout();
    bool ensureBackground();
    void renderBackgroundImage(bool hideIntervalLines);
    void renderChartLayer();
    void paintChartLayer(QPainter& painter);
    void drawVowelBackgrounds(QPainter& painter);
    void drawResonanceMatrix(QPainter& painter);
    void drawVowelSymbols(QPainter& painter);
    void drawReadout(QPainter& painter, const QRectF& exposed, float f1, float f2);
    void placeStopButton();
    void addVowelNode(const QString& symbol, float f1, float f2);
    void writeRanges(const LinLogConverter& f1Axis, const LinLogConverter& f2Axis, bool f1, bool f2);
    // The point to use for an event, with F1 kept at or below F2.
    QPointF constrainedPoint(QPointF position) const;
    void redrawChartLayer();

    LinLogConverter m_f1Axis { 1.0 };
    LinLogConverter m_f2Axis { 1.0 };
    AxisMapping m_f1Map;
    AxisMapping m_f2Map;
    ScaleTickPainter m_horizontalPainter;
    ScaleTickPainter m_verticalPainter;
    double m_f1Min = 200.0;
    double m_f1Max = 1000.0;
    double m_f2Min = 300.0;
    double m_f2Max = 3000.0;
    int m_plotHeight = 0;
    int m_axisWidth = 0;
    int m_labelMargin = 2;
    QPointF m_cursorPoint { -1, -1 };
    QPoint m_lastMousePoint;
    QPointF m_lastPanPoint;
    QPointF m_appliedPoint;
    float m_matrixFundamental = 300.0f;
    float m_currentF1 = 0.0f;
    float m_currentF2 = 0.0f;
    QPen m_resonanceLinePen;
    QPen m_cursorPen;
    QFont m_vowelFont;
    QFont m_rulerLabelFont;
    std::vector<QLine> m_normalCrosses;
    std::vector<QLine> m_octaveCrosses;
    int m_readoutWidth = 0;
    int m_averageCharWidth = 0;
    IntervalLines m_intervalLines { 4.0 };
    int m_activeIntervalLine = -1;
    BackgroundKey m_key;
    QImage m_background;
    QImage m_chartLayer;
    QPointer<QPushButton> m_stopButton;
    QPointer<QWidget> m_volumeEditor;
    QPointer<QWidgetAction> m_volumeAction;
    bool m_pressed = false;
    bool m_panning = false;
    bool m_repositioning = false;
    bool m_editing = false;
    bool m_toneStarted = false;
    bool m_exportHighlight = false;
    QSize m_storedSizeHint { -1, -1 };
    int m_backgroundRenders = 0;
};
