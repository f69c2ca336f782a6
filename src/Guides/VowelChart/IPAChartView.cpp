/*
 * Keeps the chart's scales, stored ranges and nodes in step. Wheel, pinch and pan input changes
 * copies of the two axis converters; writeRanges stores the resulting ranges in the host's
 * options, applySettings reads them back and redraws the chart layer, and repositionNodes then
 * moves the nodes to the new scale. That order matters, because node positions come from the axes
 * that the redraw lays out. Tone generator changes move the selected node and repaint the scene,
 * while slider changes redraw the chart layer.
 */
#include "Guides/VowelChart/IPAChartView.h"

#include "Guides/VowelChart/IPAChartData.h"
#include "Guides/VowelChart/Node.h"
#include "Guides/VowelChart/VowelChartHost.h"
#include "Guides/VowelChart/VowelNode.h"
#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/RulerLabelCache.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Options/ToneGeneratorOptions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPushButton>
#include <QStyle>
#include <QWheelEvent>
#include <QWidgetAction>

#include <cmath>

namespace {

// The view constructed last; it is not owned here.
IPAChartView* s_registered = nullptr;

constexpr int kVowelChartMenu = 13;
constexpr int kHorizontalAxisKind = 7;
constexpr int kVerticalAxisKind = 8;

// Linear value-to-pixel map of an axis painter over [low, high] on length pixels.
void setLinearMap(AxisMapping& map, double low, double high, double length, double pixelCentre)
{
    // For 200 to 1000 on 400 pixels: extent 800, centre value 600, 0.5 pixels per value and 2
    // values per pixel. An empty range or zero length gives a scale of 0 instead of a division by
    // zero.
    map.extent = high - low;
    map.centreValue = (high + low) / 2.0;
    map.pixelsPerValue = map.extent != 0.0 ? length / map.extent : 0.0;
    map.valuesPerPixel = length != 0.0 ? map.extent / length : 0.0;
    map.centrePixel = pixelCentre;
}

} // namespace

bool IPAChartView::BackgroundKey::operator==(const BackgroundKey& other) const
{
    // Whatever changes the background's look has to be compared here, or ensureBackground keeps a
    // stale image. Only the pixel ratio is a floating-point value, hence its tolerance.
    return width == other.width && height == other.height
        && std::fabs(devicePixelRatio - other.devicePixelRatio) <= 1e-11 && axisWidth == other.axisWidth
        && plotHeight == other.plotHeight && f1Min == other.f1Min && f1Max == other.f1Max
        && f2Min == other.f2Min && f2Max == other.f2Max && backgroundColor == other.backgroundColor
        && fontSize == other.fontSize && fontFamily == other.fontFamily && logarithmic == other.logarithmic
        && english == other.english && hideIntervalLines == other.hideIntervalLines;
}

IPAChartView::IPAChartView(QWidget* parent)
    : GraphWidget(parent, &VowelChartHost::installed()->toneGeneratorOptions())
    // The chart paints in logical pixels onto images at the device pixel ratio, so Qt scales
    // its fonts and lengths already: the axis painters take them unscaled.
    , m_horizontalPainter(&m_f1Map, &m_f1Axis, false)
    , m_verticalPainter(&m_f2Map, &m_f2Axis, false)
{
    m_f1Axis.setScaleMode(LinLogConverter::kLogarithmic, false);
    m_f2Axis.setScaleMode(LinLogConverter::kLogarithmic, false);
    m_horizontalPainter.axisKind = kHorizontalAxisKind;
    m_horizontalPainter.titleMode = 1;
    m_verticalPainter.axisKind = kVerticalAxisKind;
    s_registered = this;

    // Made before applySettings, which sets its text.
    m_stopButton = new QPushButton(this);
    m_stopButton->hide();

    // m_key still has zero width here, so this call loads ranges, fonts and pens but paints no
    // layer; resizeEvent fills the key and renders.
    applySettings();
    rebuildFromOptions();
    setMouseTracking(true);
    // The add-nodes command shows the mode however it changed (keys, double-click, the command).
    connect(this, &GraphWidget::toolActiveChanged, this, &IPAChartView::toolbarStatusChanged);
}

IPAChartView::~IPAChartView()
{
    // A view made later may have registered itself meanwhile, and its entry must survive this
    // destructor.
    if (s_registered == this)
        s_registered = nullptr;
}

IPAChartView* IPAChartView::registered()
{
    return s_registered;
}

VowelChartHost& IPAChartView::host() const
{
    return *VowelChartHost::installed();
}

// Derives both axes from the scene rectangle, so m_axisWidth and the scene rectangle must be
// current. With a scene 440 wide and an axis width of 40, F1 gets 400 pixels centred on x = 240.
// F2 gets the height left above the horizontal axis, less one pixel.
void IPAChartView::updatePlotLayout()
{
    const int w = int(sceneRect().width());
    const int h = int(sceneRect().height());
    const int f1Length = w - m_axisWidth;
    m_f1Axis.setPixelSize(f1Length);
    m_f1Axis.setRange(false, m_f1Min, m_f1Max);
    setLinearMap(m_f1Map, m_f1Min, m_f1Max, f1Length, (m_axisWidth + w) / 2.0);
    m_plotHeight = h - m_horizontalPainter.requiredHeight() - 1;
    m_f2Axis.setPixelSize(m_plotHeight);
    m_f2Axis.setRange(false, m_f2Min, m_f2Max);
    setLinearMap(m_f2Map, m_f2Min, m_f2Max, m_plotHeight, m_plotHeight / 2.0);
}

QPointF IPAChartView::nodePositionFor(float f1, float f2) const
{
    const double x = m_axisWidth + m_f1Axis.frequencyToPixel(f1);
    // Scene y grows downwards while F2 rises upwards, so the pixel is mirrored: with a length of
    // 369, axis pixel 0 lands on y = 368 and pixel 368 on y = 0.
    const double y = (m_f2Axis.pixelLength() - 1) - m_f2Axis.frequencyToPixel(f2);
    return { x, y };
}

double IPAChartView::f1AtX(double x) const
{
    return m_f1Axis.pixelToFrequency(x - m_axisWidth);
}

double IPAChartView::f2AtY(double y) const
{
    return m_f2Axis.pixelToFrequency((m_f2Axis.pixelLength() - 1) - y);
}

int IPAChartView::roundedX(double f1) const
{
    return int(std::round(m_f1Axis.frequencyToPixel(f1)));
}

int IPAChartView::flippedY(double f2) const
{
    // Rounds before mirroring: with a length of 369, axis pixel 10.5 becomes 11 and then y = 357.
    return int((m_f2Axis.pixelLength() - 1) - std::round(m_f2Axis.frequencyToPixel(f2)));
}

// Recomputes positions from each node's own frequencies, so a change of scale moves nodes without
// altering their values. The flag is up only during the setPos calls and marks them as not coming
// from a drag.
void IPAChartView::repositionNodes()
{
    m_repositioning = true;
    for (Node* node : resonanceNodes())
        node->setPos(nodePositionFor(node->f1(), node->f2()));
    for (Node* node : m_fixedNodes)
        node->setPos(nodePositionFor(node->f1(), node->f2()));
    m_repositioning = false;
}

// Reloads everything the chart takes from the options, colours and fonts. It does not move nodes,
// so a caller that changes ranges calls repositionNodes afterwards.
void IPAChartView::applySettings()
{
    const Options::KalventGraphOptions& options = host().options();
    m_f1Min = options.vowelChartF1Min;
    m_f1Max = options.vowelChartF1Max;
    m_f2Min = options.vowelChartF2Min;
    m_f2Max = options.vowelChartF2Max;
    const int mode = options.vowelChartIsLog ? LinLogConverter::kLogarithmic : LinLogConverter::kLinear;
    m_f1Axis.setScaleMode(mode, false);
    m_f2Axis.setScaleMode(mode, false);

    m_horizontalPainter.updateFont();
    m_verticalPainter.updateFont();
    // Measured after the fonts are refreshed and before the redraw, because updatePlotLayout
    // subtracts this width from the F1 axis.
    m_axisWidth = m_verticalPainter.requiredSize(false);

    QColor resonance = ColorTable::getQColor(ColorTable::ResonanceLine);
    resonance.setAlphaF(0.5f);
    m_resonanceLinePen = QPen(resonance, ColorTable::getLineWidth(ColorTable::ResonanceLine), Qt::SolidLine,
        Qt::SquareCap, Qt::BevelJoin);
    m_cursorPen = QPen(ColorTable::getQColor(ColorTable::CursorLine),
        ColorTable::getLineWidth(ColorTable::CursorLine), Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);

    m_labelMargin = 2;
    FontData::createFont(FontTable::getFont(FontTable::VowelChart), m_vowelFont, false, 1.0);
    RulerLabelCache::labelFont(m_rulerLabelFont, 0);
    m_averageCharWidth = QFontMetrics(m_rulerLabelFont).averageCharWidth();

    if (m_stopButton)
        m_stopButton->setText(tr("Stop editing vowels"));

    // Dropping the image makes ensureBackground render again even when the key is unchanged; the
    // key does not cover every setting that may have changed.
    m_background = QImage();
    redrawChartLayer();
}

void IPAChartView::redrawChartLayer()
{
    // The view may hold a cached copy of its background; without this reset, Qt could go on
    // showing the previous chart layer.
    resetCachedContent();
    renderChartLayer();
    updateGraphicsScene();
}

void IPAChartView::refreshChart()
{
    redrawChartLayer();
}

void IPAChartView::updateGraphicsScene()
{
    // A null rectangle tells Qt to update the whole scene.
    scene()->update(QRectF());
}

void IPAChartView::resetZoom()
{
    // The order is F1 minimum, F1 maximum, F2 minimum, F2 maximum.
    const std::array<double, 4> ranges = host().defaultRanges();
    Options::KalventGraphOptions& options = host().options();
    options.vowelChartF1Min = ranges[0];
    options.vowelChartF1Max = ranges[1];
    options.vowelChartF2Min = ranges[2];
    options.vowelChartF2Max = ranges[3];
    applySettings();
    repositionNodes();
    emit aspectLockChanged();
}

// Takes each new range from the converter's two ends, pixel 0 and pixelLength. An axis whose flag
// is false keeps its stored numbers instead of passing them through the converter and back.
void IPAChartView::writeRanges(const LinLogConverter& f1Axis, const LinLogConverter& f2Axis, bool f1, bool f2)
{
    Options::KalventGraphOptions& options = host().options();
    if (f1) {
        options.vowelChartF1Min = f1Axis.pixelToFrequency(0);
        options.vowelChartF1Max = f1Axis.pixelToFrequency(f1Axis.pixelLength());
    }
    if (f2) {
        options.vowelChartF2Min = f2Axis.pixelToFrequency(0);
        options.vowelChartF2Max = f2Axis.pixelToFrequency(f2Axis.pixelLength());
    }
    applySettings();
    repositionNodes();
}

// Works on copies, so a zoom that either axis refuses changes neither. If F1 refuses, F2 is not
// tried. The signal goes out after a refused zoom too, but not when both flags are false.
void IPAChartView::zoomAt(QPointF point, bool zoomF1, bool zoomF2, double factor)
{
    if (!zoomF1 && !zoomF2)
        return;
    LinLogConverter f1Axis = m_f1Axis;
    LinLogConverter f2Axis = m_f2Axis;
    bool accepted = true;
    if (zoomF1)
        accepted = f1Axis.zoomAroundPixel(false, point.x() - m_axisWidth, 0.0, factor);
    if (accepted && zoomF2)
        accepted = f2Axis.zoomAroundPixel(false, m_plotHeight - point.y(), 0.0, factor);
    if (accepted)
        writeRanges(f1Axis, f2Axis, zoomF1, zoomF2);
    emit aspectLockChanged();
}

void IPAChartView::panBy(double dx, double dy)
{
    LinLogConverter f1Axis = m_f1Axis;
    LinLogConverter f2Axis = m_f2Axis;
    // Both axes must accept the scroll; otherwise the copies are discarded and the chart stays
    // put, even if only one axis refused.
    if (f1Axis.scrollByPixels(dx) && f2Axis.scrollByPixels(dy))
        writeRanges(f1Axis, f2Axis, true, true);
}

void IPAChartView::wheelZoomAt(QPointF point, int angleDeltaY, Qt::KeyboardModifiers modifiers)
{
    // A standard wheel notch is 120, giving a factor of 1.1; -120 gives about 0.91 and a half
    // notch of 60 about 1.05. Equal turns forwards and back therefore cancel out. With Control and
    // Shift together, zoomAt returns at once.
    const double factor = std::pow(1.1, angleDeltaY / 120.0);
    zoomAt(point, !(modifiers & Qt::ControlModifier), !(modifiers & Qt::ShiftModifier), factor);
}

void IPAChartView::wheelEvent(QWheelEvent* event)
{
    // Devices without scroll phases, such as an ordinary mouse wheel, zoom; those reporting
    // phases, such as a trackpad, pan by their pixel delta. The vertical delta is negated because
    // the F2 axis runs upwards.
    if (event->phase() == Qt::NoScrollPhase) {
        wheelZoomAt(event->position(), event->angleDelta().y(), event->modifiers());
    } else if (!event->pixelDelta().isNull()) {
        panBy(event->pixelDelta().x(), -event->pixelDelta().y());
    }
    event->accept();
}

bool IPAChartView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture value is an increment, so 0.05 means a factor of 1.05. Both axes zoom
            // together.
            zoomAt(viewport()->mapFromGlobal(gesture->globalPosition()), true, true, 1.0 + gesture->value());
            event->accept();
            return true;
        }
    }
    return GraphWidget::viewportEvent(event);
}

void IPAChartView::resizeEvent(QResizeEvent* event)
{
    GraphWidget::resizeEvent(event);
    // The order of the steps below is fixed: the layout and the background key read the scene
    // rectangle, renderChartLayer takes its image size from the key, and the nodes need the
    // finished axes.
    scene()->setSceneRect(0, 0, width(), height());
    if (m_editing)
        placeStopButton();
    m_background = QImage();
    updatePlotLayout();
    ensureBackground();
    resetCachedContent();
    renderChartLayer();
    repositionNodes();
    updateGraphicsScene();
    emit sizeChanged();
}

QSize IPAChartView::sizeHint() const
{
    // The stored hint starts at -1 by -1, which means unset; one negative side is enough to fall
    // back to 400 by 400.
    if (m_storedSizeHint.width() >= 0 && m_storedSizeHint.height() >= 0)
        return m_storedSizeHint;
    return { 400, 400 };
}

// The frame keeps the chart's aspect ratio in whatever room the dock gives: no minimum.
QSize IPAChartView::minimumSizeHint() const
{
    return { 0, 0 };
}

void IPAChartView::placeStopButton()
{
    if (!m_stopButton)
        return;
    // Sized first, because the right-aligned position depends on the width: in a view 400 wide, a
    // button of 120 goes to x = 270.
    m_stopButton->adjustSize();
    m_stopButton->move(width() - m_stopButton->width() - 10, m_horizontalPainter.fontHeight + 15);
}

void IPAChartView::changeEvent(QEvent* event)
{
    GraphWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_stopButton)
        m_stopButton->setText(tr("Stop editing vowels"));
}

void IPAChartView::setExportHighlight(bool on)
{
    if (on == m_exportHighlight)
        return;
    m_exportHighlight = on;
    // The highlight is drawn in the foreground, so a repaint is enough and the layer image stays
    // as it is.
    updateGraphicsScene();
}

void IPAChartView::onSlidersChanged()
{
    // The resonance matrix in the chart layer is built on a slider's frequency, so a repaint alone
    // would show old crosses.
    refreshChart();
}

void IPAChartView::onToneGeneratorChanged(int rebuild)
{
    updateFromToneGenerator(rebuild != 0);
}

void IPAChartView::updateFromToneGenerator(bool rebuild)
{
    // Rebuilding comes first, so that the selection is made among the new nodes.
    if (rebuild)
        rebuildFromOptions();
    selectNodeFromOptions();
    const Options::ToneGeneratorOptions& options = *toneGeneratorOptions();
    // An index of -1, or 3 in a list of three, falls back to the default node.
    const Options::ToneGeneratorOptions::Node& current
        = options.currentNodeIndex >= 0 && options.currentNodeIndex < int(options.nodes.size())
        ? options.nodes[size_t(options.currentNodeIndex)]
        : options.defaultNode;
    // The first two filters are taken as F1 and F2; with fewer, the node keeps its frequencies.
    if (Node* node = selectedNode(); node && current.filters.size() >= 2) {
        node->setFrequencies(float(current.filters[0].frequency), float(current.filters[1].frequency));
        repositionNodes();
    }
    updateGraphicsScene();
}

void IPAChartView::nodesRebuilt()
{
    // The rebuild cleared the whole scene, vowel nodes included: make them again.
    if (!m_editing)
        return;
    for (const IPAChartData::Vowel& vowel : host().chartData().vowels)
        addVowelNode(vowel.symbol, vowel.f1, vowel.f2);
}

void IPAChartView::contextMenuEvent(QContextMenuEvent* event)
{
    // The volume row goes in before the same menu is popped up, so both calls must use the same
    // id.
    if (QMenu* menu = host().contextMenu(kVowelChartMenu))
        addVolumeControlToMenu(menu);
    host().popupContextMenu(kVowelChartMenu, event->globalPos(), this);
    event->accept();
}

void IPAChartView::addVolumeControlToMenu(QMenu* menu)
{
    // The row is built once per menu. It belongs to the menu, so when the menu is destroyed the
    // QPointer turns null and the next call builds a new one; otherwise only the value is
    // refreshed.
    if (!m_volumeAction) {
        auto* row = new QWidget(menu);
        m_volumeEditor = host().makePercentEditor(row, [this](double value) {
            host().setVowelChartVolume(float(value / 100.0));
        });
        m_volumeEditor->setToolTip(tr("Vowel Chart volume"));
        auto* layout = new QHBoxLayout(row);
        const int margin = row->style()->pixelMetric(QStyle::PM_MenuHMargin, nullptr, row);
        layout->setContentsMargins(margin + row->style()->pixelMetric(QStyle::PM_MenuPanelWidth), 0, margin, 0);
        layout->addWidget(new QLabel(tr("Volume:"), row));
        layout->addWidget(m_volumeEditor);
        layout->addStretch();
        m_volumeAction = new QWidgetAction(menu);
        m_volumeAction->setDefaultWidget(row);
        const QList<QAction*> actions = menu->actions();
        if (actions.size() >= 2) {
            // Both insertions go directly before the second action, giving: first action, volume,
            // separator, second action.
            menu->insertAction(actions[1], m_volumeAction);
            menu->insertSeparator(actions[1]);
        } else {
            menu->addAction(m_volumeAction);
            menu->addSeparator();
        }
    }
    if (m_volumeEditor)
        host().setPercentEditorValue(m_volumeEditor, host().vowelChartVolume() * 100.0);
}
