/*
 * Builds an options page for the look of the waveform views and writes each click straight to the
 * engine's live WindowLayout, followed by an update request. Data runs two ways: the click
 * handlers store options, while fillControls copies options back into the controls with their
 * signals blocked, so reading never writes. Button ids carry meaning and are decoded by arithmetic
 * in several methods. The constructor creates the widgets first, then groups, sizes and connects
 * them, and fills them last. The buttons' pictures are painted here from a made-up two-channel
 * signal in the palette's colours, so they are redrawn when palette or style changes.
 */
#include "Dialogs/Options/Waveform/WaveformSettingsPage.h"

#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace OptionsForm;

namespace {

// Logical size of the four layout icons. The constructor also uses it as the yardstick when it
// works out how tall the stereo icons must be.
constexpr QSize kLayoutIconSize(96, 44);
constexpr int kUpdateLevel = 3;
// This Qt has no accent colour role; the selection colour stands in for it.
constexpr QPalette::ColorRole kAccent = QPalette::Highlight;

// Gives the free functions and lambdas a tr() in the page's own translation context. The context
// has to match the one in the QT_TRANSLATE_NOOP marks below, or the marked texts would not be
// found at run time.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(WaveformSettingsPage)
};

// Fetches the layout afresh from the engine on each call and returns a reference, so an assignment
// through it changes the live options and not a copy.
Options::WindowLayout& windowLayout()
{
    return engine().getOptions().windowLayout;
}

// Used for layout and stereo changes, which also announce the options change. The visibility and
// filmstrip handlers request the update without that announcement. Call it after the options are
// written.
void notifyLayoutChange()
{
    engine().requestUpdate(kUpdateLevel, false);
    engine().getOptions().notifyOptionsChanged(nullptr);
}

// One simulated sound: it starts at onset, climbs to peak and fades exponentially. Onset and decay
// are fractions of the preview's width, as t runs from 0 to 1.
struct Burst {
    double onset;
    double peak;
    double decay;
};

// Loudness of the made-up signal at t for one channel, between 0 and 1. Overlapping bursts are
// combined by taking the louder one, not by adding, which keeps the result within the highest
// peak. The channels get different bursts so that two lanes can be told apart.
double envelope(double t, int channel)
{
    static constexpr Burst kBursts[2][2] = {
        { { 0.04, 1.0, 0.17 }, { 0.54, 0.4, 0.12 } },
        { { 0.10, 0.62, 0.12 }, { 0.48, 0.95, 0.16 } },
    };
    double e = 0.0;
    // Channel 1 takes the second row and any other number the first, so the index stays inside the
    // table.
    for (const Burst& burst : kBursts[channel == 1 ? 1 : 0]) {
        if (t < burst.onset)
            continue;
        // The attack is a linear ramp over 0.012 of the width. For channel 0 at t = 0.046 the
        // first burst is half way up (0.006 / 0.012 = 0.5); from t = 0.052 on rise stays at 1 and
        // the decay alone shapes the curve.
        const double rise = std::min((t - burst.onset) / 0.012, 1.0);
        e = std::max(e, std::max(0.0, rise * burst.peak * std::exp(-(t - burst.onset) / burst.decay)));
    }
    return e;
}

// Two pixmaps at device pixel ratio 2: a Mid frame when off, a wider Accent frame when on.
template <typename PaintPreview>
QIcon framedIcon(QSize size, const QPalette& palette, PaintPreview&& paintPreview)
{
    QIcon icon;
    for (const QIcon::State state : { QIcon::Off, QIcon::On }) {
        // Twice the pixels with a ratio of 2 lets the painter work in logical units, so the
        // coordinates below and in paintPreview are those of size, not of the doubled pixmap.
        QPixmap pixmap(size * 2);
        pixmap.setDevicePixelRatio(2.0);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = state == QIcon::On;
        const double width = on ? 2.0 : 1.0;
        painter.setPen(QPen(palette.color(on ? kAccent : QPalette::Mid), width));
        painter.setBrush(palette.color(QPalette::Base));
        // A pen is centred on its path, so the rectangle is inset by half the pen width to keep
        // the whole stroke inside the pixmap. For a 96 x 44 icon that is checked, the path runs
        // from 1 to 95 across and the 2-wide stroke covers 0 to 96.
        painter.drawRect(QRectF(width / 2, width / 2, size.width() - width, size.height() - width));
        paintPreview(painter);
        // Painting has to be finished before the pixmap is handed to the icon, since a pixmap
        // should not be copied while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, state);
    }
    return icon;
}

} // namespace

// Order matters here: buildForm creates the widgets the rest relies on, the button groups must
// exist before icons are made or controls filled, and the stereo icon size must be set before
// fillControls has the stereo icons painted at that size.
WaveformSettingsPage::WaveformSettingsPage(QWidget* parent)
    : OptionsPage(parent)
{
    buildForm();
    QFont bold = m_waveformViewButton->font();
    bold.setWeight(QFont::Bold);
    m_waveformViewButton->setFont(bold);
    m_timelineViewButton->setFont(bold);

    m_layoutButtons = new QButtonGroup(this);
    m_layoutButtons->setExclusive(true);
    // The position in this table becomes the button id: 0 and 1 are symmetric, 2 and 3 skyline,
    // and odd ids are decibel. fillControls, onLayoutClicked and makeLayoutIcon depend on that
    // order. The names are only marked for translation here, because tr() receives them as
    // variables in the loop.
    const std::pair<QToolButton*, const char*> layouts[] = {
        { m_symmetricLinearButton, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Symmetric Layout + Linear Amplitude") },
        { m_symmetricDecibelButton, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Symmetric Layout + Decibel Amplitude") },
        { m_skylineLinearButton, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Skyline Layout + Linear Amplitude") },
        { m_skylineDecibelButton, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Skyline Layout + Decibel Amplitude") },
    };
    int id = 0;
    for (const auto& [button, name] : layouts) {
        button->setIconSize(kLayoutIconSize);
        button->setToolTip(Texts::tr(name));
        button->setAccessibleName(Texts::tr(name));
        m_layoutButtons->addButton(button, id++);
    }
    // idClicked reports clicks, including one on the button that is already checked, but not
    // setChecked calls. The slot therefore compares with the options before it writes.
    connect(m_layoutButtons, &QButtonGroup::idClicked, this, &WaveformSettingsPage::onLayoutClicked);

    m_stereoButtons = new QButtonGroup(this);
    m_stereoButtons->setExclusive(true);
    m_stereoButtons->addButton(m_stereoCombinedButton, 0);
    m_stereoButtons->addButton(m_stereoSeparateButton, 1);
    m_stereoCombinedButton->setAccessibleName(m_stereoCombinedLabel->text());
    m_stereoSeparateButton->setAccessibleName(m_stereoSeparateLabel->text());
    // A stereo button stands as tall as the two rows of layout buttons.
    ensurePolished();
    // A trial size: with the same icon height as a layout button, the button's size hint minus
    // that height gives the border the style adds around an icon.
    m_stereoCombinedButton->setIconSize(kLayoutIconSize);
    // The cast relies on hintedGroup having given the group a QGridLayout. A negative spacing,
    // Qt's answer when it has no single value, counts as 0.
    const int spacing = std::max(0, static_cast<QGridLayout*>(m_layoutGroup->layout())->verticalSpacing());
    // Two layout buttons plus the gap between them, less the button's own border. With a hint of
    // 50, an icon height of 44 and a gap of 6 this gives 100 + 6 - 50 + 44 = 100; adding the
    // border of 6 makes 106, the height of both rows.
    const int height = 2 * m_symmetricLinearButton->sizeHint().height() + spacing
        - m_stereoCombinedButton->sizeHint().height() + kLayoutIconSize.height();
    const QSize stereoSize(120, std::max(height, kLayoutIconSize.height()));
    m_stereoCombinedButton->setIconSize(stereoSize);
    m_stereoSeparateButton->setIconSize(stereoSize);
    connect(m_stereoButtons, &QButtonGroup::idClicked, this, &WaveformSettingsPage::onStereoClicked);

    using Layout = Options::WindowLayout;
    const struct {
        QCheckBox* box;
        uint32_t bit;
    } visibilityBoxes[] = {
        { m_waveformViewButton, Layout::WaveViewBit },
        { m_waveformTimeScaleButton, Layout::WaveViewScaleBit },
        { m_timelineViewButton, Layout::TimeRulerBit },
        { m_timelineAmplitudeScaleButton, Layout::PanelBit15 },
        { m_timelineTimeScaleButton, Layout::TimelineTimeScaleBit },
    };
    // Each box owns one bit of windowVisibility and leaves the others as they are: clearing 0b100
    // in 0b101 yields 0b001. The handlers listen to clicked, which setChecked does not emit. The
    // init capture copies bit, as a structured binding can't be captured directly before C++20.
    for (const auto& [box, bit] : visibilityBoxes)
        connect(box, &QCheckBox::clicked, this, [this, bit = bit](bool on) {
            Layout& layout = windowLayout();
            layout.windowVisibility = on ? layout.windowVisibility | bit : layout.windowVisibility & ~bit;
            updateEnabling();
            engine().requestUpdate(kUpdateLevel, false);
        });
    // The filmstrips are plain flags and not bits of windowVisibility, so they get handlers of
    // their own. No other box depends on them, hence no updateEnabling.
    connect(m_waveformFilmstripButton, &QCheckBox::clicked, this, [](bool on) {
        windowLayout().showWaveViewFilmstrip = on;
        engine().requestUpdate(kUpdateLevel, false);
    });
    connect(m_timelineFilmstripButton, &QCheckBox::clicked, this, [](bool on) {
        windowLayout().showTimeRulerFilmstrip = on;
        engine().requestUpdate(kUpdateLevel, false);
    });
    // The layout icons depend on button id and palette but not on the options, so they are painted
    // here and in changeEvent and not on each fill.
    updateLayoutIcons();
    fillControls();
    clearModified();
}

// Creates and places the widgets without reading options or connecting signals. The outer grid
// holds the two check box panels in its first row and the layout and stereo groups below them; the
// buttons get their icons and sizes later, in the constructor.
void WaveformSettingsPage::buildForm()
{
    setObjectName(QStringLiteral("WaveformSettingsPage"));
    setWindowTitle(Texts::tr("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);

    // Frames a main check box with its dependent boxes indented below it. The boxes arrive without
    // a parent and are adopted by the frame here, which makes Qt delete them along with the page.
    auto panel = [&](const char* frameName, QCheckBox* head,
                     std::initializer_list<std::pair<QCheckBox*, const char*>> rows) {
        auto* frame = named(new QFrame(this), frameName);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Plain);
        frame->setLineWidth(1);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(6, 6, 6, 6);
        head->setParent(frame);
        layout->addWidget(head);
        auto* rowGrid = new QGridLayout;
        rowGrid->setVerticalSpacing(2);
        rowGrid->setContentsMargins(11, 5, 0, 0);
        int r = 0;
        for (const auto& [box, labelName] : rows) {
            box->setParent(frame);
            rowGrid->addWidget(box, r, 0);
            rowGrid->addWidget(named(new QLabel(frame), labelName), r, 1);
            ++r;
        }
        layout->addLayout(rowGrid);
        layout->addStretch(1);
        return frame;
    };
    m_waveformViewButton = named(new QCheckBox(Texts::tr("Waveform")), "m_waveformViewButton");
    m_waveformTimeScaleButton = named(new QCheckBox(Texts::tr("Time Scale")), "m_waveformTimeScaleButton");
    m_waveformFilmstripButton = named(new QCheckBox(Texts::tr("Video Filmstrip")), "m_waveformFilmstripButton");
    grid->addWidget(panel("frame_waveform", m_waveformViewButton,
                        { { m_waveformTimeScaleButton, "label_waveformTimeScaleRow" },
                            { m_waveformFilmstripButton, "label_waveformFilmstripRow" } }),
        0, 0);
    m_timelineViewButton = named(new QCheckBox(Texts::tr("Timeline")), "m_timelineViewButton");
    m_timelineAmplitudeScaleButton
        = named(new QCheckBox(Texts::tr("Amplitude Scale")), "m_timelineAmplitudeScaleButton");
    m_timelineTimeScaleButton = named(new QCheckBox(Texts::tr("Time Scale")), "m_timelineTimeScaleButton");
    m_timelineFilmstripButton = named(new QCheckBox(Texts::tr("Video Filmstrip")), "m_timelineFilmstripButton");
    grid->addWidget(panel("frame_timeline", m_timelineViewButton,
                        { { m_timelineAmplitudeScaleButton, "label_timelineAmplitudeScaleRow" },
                            { m_timelineTimeScaleButton, "label_timelineTimeScaleRow" },
                            { m_timelineFilmstripButton, "label_timelineFilmstripRow" } }),
        0, 1);
    // An expanding column beside both rows takes up spare width, so the panels and groups are not
    // stretched apart.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 2, 1);

    auto toolButton = [&](QWidget* parent, const char* name) {
        auto* button = named(new QToolButton(parent), name);
        button->setCheckable(true);
        return button;
    };
    // The text comes in as a variable, so callers mark the literal with QT_TRANSLATE_NOOP for the
    // translation tools to find it.
    auto centred = [&](QWidget* parent, const char* text, const char* name) {
        auto* label = named(new QLabel(Texts::tr(text), parent), name);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    // A group box over a grid whose first row holds a hint.
    auto hintedGroup = [&](QGroupBox*& group, const char* title, const char* name, QLabel*& hintLabel,
                           const char* hint, const char* hintName) {
        group = named(new QGroupBox(Texts::tr(title), this), name);
        auto* groupGrid = new QGridLayout(group);
        groupGrid->setHorizontalSpacing(8);
        groupGrid->setVerticalSpacing(6);
        groupGrid->setContentsMargins(6, 6, 6, 6);
        hintLabel = named(new QLabel(Texts::tr(hint), group), hintName);
        return groupGrid;
    };
    auto* layoutGrid = hintedGroup(m_layoutGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Waveform Layout"), "m_layoutGroup", m_layoutHintLabel,
                                   QT_TRANSLATE_NOOP("WaveformSettingsPage", "Applies to the Waveform and the Timeline."), "m_layoutHintLabel");
    m_linearLabel = centred(m_layoutGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Linear"), "m_linearLabel");
    m_decibelLabel = centred(m_layoutGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Decibel"), "m_decibelLabel");
    m_symmetricLabel = named(new QLabel(Texts::tr("Symmetric"), m_layoutGroup), "m_symmetricLabel");
    m_skylineLabel = named(new QLabel(Texts::tr("Skyline"), m_layoutGroup), "m_skylineLabel");
    // The rows are symmetric and skyline, the columns linear and decibel, so reading the buttons
    // row by row gives the ids 0 to 3 that the constructor assigns.
    m_symmetricLinearButton = toolButton(m_layoutGroup, "m_symmetricLinearButton");
    m_symmetricDecibelButton = toolButton(m_layoutGroup, "m_symmetricDecibelButton");
    m_skylineLinearButton = toolButton(m_layoutGroup, "m_skylineLinearButton");
    m_skylineDecibelButton = toolButton(m_layoutGroup, "m_skylineDecibelButton");
    layoutGrid->addWidget(m_layoutHintLabel, 0, 0, 1, 3);
    layoutGrid->addWidget(m_linearLabel, 1, 1);
    layoutGrid->addWidget(m_decibelLabel, 1, 2);
    layoutGrid->addWidget(m_symmetricLabel, 2, 0);
    layoutGrid->addWidget(m_symmetricLinearButton, 2, 1);
    layoutGrid->addWidget(m_symmetricDecibelButton, 2, 2);
    layoutGrid->addWidget(m_skylineLabel, 3, 0);
    layoutGrid->addWidget(m_skylineLinearButton, 3, 1);
    layoutGrid->addWidget(m_skylineDecibelButton, 3, 2);
    // Takes up spare height below the buttons. Without it the rows could spread, and the stereo
    // buttons, sized for two tightly stacked rows, would no longer match them.
    layoutGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);
    grid->addWidget(m_layoutGroup, 1, 0);

    auto* stereoGrid = hintedGroup(m_stereoGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Stereo Channels"), "m_stereoGroup", m_stereoHintLabel,
                                   QT_TRANSLATE_NOOP("WaveformSettingsPage", "Applies to files with two channels."), "m_stereoHintLabel");
    m_stereoCombinedLabel = centred(m_stereoGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Combined"), "m_stereoCombinedLabel");
    m_stereoSeparateLabel = centred(m_stereoGroup, QT_TRANSLATE_NOOP("WaveformSettingsPage", "Separate"), "m_stereoSeparateLabel");
    m_stereoCombinedButton = toolButton(m_stereoGroup, "m_stereoCombinedButton");
    m_stereoSeparateButton = toolButton(m_stereoGroup, "m_stereoSeparateButton");
    stereoGrid->addWidget(m_stereoHintLabel, 0, 0, 1, 2);
    stereoGrid->addWidget(m_stereoCombinedLabel, 1, 0);
    stereoGrid->addWidget(m_stereoSeparateLabel, 1, 1);
    stereoGrid->addWidget(m_stereoCombinedButton, 2, 0);
    stereoGrid->addWidget(m_stereoSeparateButton, 2, 1);
    stereoGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    grid->addWidget(m_stereoGroup, 1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);

    m_waveformViewButton->setToolTip(
        Texts::tr("<b>Waveform</b><br/>Show the Waveform for the time range of the spectrogram."));
    m_waveformTimeScaleButton->setToolTip(Texts::tr("Show the time scale below the Waveform (View > Secondary "
                                                 "Time Scales, shared with the EGG and Vibrato views)."));
    m_waveformFilmstripButton->setToolTip(
        Texts::tr("Show the frames of the video as small pictures between the Waveform and its time scale."));
    m_timelineViewButton->setToolTip(
        Texts::tr("<b>Timeline</b><br/>Show the Timeline, an overview of the whole recording."));
    m_timelineAmplitudeScaleButton->setToolTip(
        Texts::tr("Show the amplitude scale to the left of the Timeline."));
    m_timelineTimeScaleButton->setToolTip(
        Texts::tr("Show the time scale of the Timeline (View > Timeline Time Scale)."));
    m_timelineFilmstripButton->setToolTip(
        Texts::tr("Show the frames of the video as small pictures between the Timeline and its time scale."));
    m_linearLabel->setToolTip(Texts::tr("Amplitude on a linear scale. Quiet passages stay visible."));
    m_decibelLabel->setToolTip(Texts::tr("Intensity in decibels, closer to how loud it sounds."));
    m_symmetricLabel->setToolTip(Texts::tr("Draws the waveform above and below a center line."));
    m_skylineLabel->setToolTip(
        Texts::tr("Draw the waveform upward from the bottom edge, using the full height."));
    m_stereoCombinedButton->setToolTip(Texts::tr("Show both channels of a stereo file together, in one lane."));
    m_stereoSeparateButton->setToolTip(Texts::tr("Show the left and the right channel in separate lanes."));
}

void WaveformSettingsPage::readOptions()
{
    fillControls();
}

// Copies the options into the controls. Signals are blocked while the states are set, and the
// dependent boxes are enabled at the end from the check states just written.
void WaveformSettingsPage::fillControls()
{
    const Options::WindowLayout& layout = windowLayout();
    // The reverse of the decoding in onLayoutClicked: skyline with decibel gives 2 + 1 = 3,
    // symmetric with linear gives 0.
    const int layoutId = (layout.symmetricWaveform ? 0 : 2) + (layout.waveformUseDB ? 1 : 0);
    for (QAbstractButton* button : m_layoutButtons->buttons()) {
        const QSignalBlocker blocker(button);
        // Qt refuses to uncheck the checked button of an exclusive group; the old choice drops out
        // when the new one is checked. The order in which the buttons are visited therefore
        // doesn't matter.
        button->setChecked(m_layoutButtons->id(button) == layoutId);
    }
    for (QAbstractButton* button : m_stereoButtons->buttons()) {
        const QSignalBlocker blocker(button);
        button->setChecked((m_stereoButtons->id(button) == 1) == layout.showStereoChannelsSeparately);
    }
    // The stereo pictures show the chosen layout and amplitude scale, so they may need repainting
    // after a change of those options. Passing false skips the work if neither differs.
    updateStereoIcons(false);
    using Layout = Options::WindowLayout;
    const std::pair<QCheckBox*, bool> states[] = {
        { m_waveformViewButton, (layout.windowVisibility & Layout::WaveViewBit) != 0 },
        { m_waveformTimeScaleButton, (layout.windowVisibility & Layout::WaveViewScaleBit) != 0 },
        { m_waveformFilmstripButton, layout.showWaveViewFilmstrip },
        { m_timelineViewButton, (layout.windowVisibility & Layout::TimeRulerBit) != 0 },
        { m_timelineAmplitudeScaleButton, (layout.windowVisibility & Layout::PanelBit15) != 0 },
        { m_timelineTimeScaleButton, (layout.windowVisibility & Layout::TimelineTimeScaleBit) != 0 },
        { m_timelineFilmstripButton, layout.showTimeRulerFilmstrip },
    };
    for (const auto& [box, checked] : states) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    updateEnabling();
}

// Works from the check boxes, not from the options, so the boxes must be up to date before the
// call. Disabling a dependent box leaves its check mark and its stored option alone, and they
// apply again once the view is switched back on.
void WaveformSettingsPage::updateEnabling()
{
    const bool waveform = m_waveformViewButton->isChecked();
    m_waveformTimeScaleButton->setEnabled(waveform);
    m_waveformFilmstripButton->setEnabled(waveform);
    const bool timeline = m_timelineViewButton->isChecked();
    m_timelineAmplitudeScaleButton->setEnabled(timeline);
    m_timelineTimeScaleButton->setEnabled(timeline);
    m_timelineFilmstripButton->setEnabled(timeline);
}

// Stores both values before the notification, so that listeners see the new pair and not a
// half-changed one. The page's own buttons are not touched here; fillControls does that.
void WaveformSettingsPage::setWaveformLayout(bool symmetric, bool decibel)
{
    Options::WindowLayout& layout = windowLayout();
    layout.symmetricWaveform = symmetric;
    layout.waveformUseDB = decibel;
    notifyLayoutChange();
}

void WaveformSettingsPage::setStereoChannelsSeparate(bool separate)
{
    windowLayout().showStereoChannelsSeparately = separate;
    notifyLayoutChange();
}

// Sets both flags together and requests a single update. The check boxes keep their state until
// the next fillControls.
void WaveformSettingsPage::setFilmstrips(bool waveform, bool timeline)
{
    Options::WindowLayout& layout = windowLayout();
    layout.showWaveViewFilmstrip = waveform;
    layout.showTimeRulerFilmstrip = timeline;
    engine().requestUpdate(kUpdateLevel, false);
}

void WaveformSettingsPage::onLayoutClicked(int id)
{
    // Ids 0 and 1 are symmetric and odd ids are decibel: id 2 means skyline with linear amplitude.
    const bool symmetric = id < 2;
    const bool decibel = id % 2 == 1;
    const Options::WindowLayout& layout = windowLayout();
    // A click on the active button changes nothing, so it causes neither an update nor a
    // notification.
    if (symmetric == layout.symmetricWaveform && decibel == layout.waveformUseDB)
        return;
    setWaveformLayout(symmetric, decibel);
}

void WaveformSettingsPage::onStereoClicked(int id)
{
    const bool separate = id == 1;
    if (separate == windowLayout().showStereoChannelsSeparately)
        return;
    setStereoChannelsSeparate(separate);
}

void WaveformSettingsPage::changeEvent(QEvent* event)
{
    OptionsPage::changeEvent(event);
    // Icons are finished pixmaps and don't follow the palette by themselves. While m_layoutButtons
    // is null there are no buttons to repaint yet. The stereo icons are forced, because the
    // palette is not among the values updateStereoIcons compares.
    if ((event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) && m_layoutButtons) {
        updateLayoutIcons();
        updateStereoIcons(true);
    }
}

void WaveformSettingsPage::updateLayoutIcons()
{
    for (QAbstractButton* button : m_layoutButtons->buttons())
        button->setIcon(makeLayoutIcon(m_layoutButtons->id(button), palette()));
}

// Repaints both stereo icons unless the last ones were made for the same layout and amplitude
// scale. Palette and icon size are not compared, so a caller that changes either must pass force.
void WaveformSettingsPage::updateStereoIcons(bool force)
{
    const Options::WindowLayout& layout = windowLayout();
    if (!force && m_stereoIconsValid && m_stereoIconsSymmetric == layout.symmetricWaveform
        && m_stereoIconsDecibel == layout.waveformUseDB)
        return;
    const QSize size = m_stereoCombinedButton->iconSize();
    m_stereoCombinedButton->setIcon(
        makeStereoIcon(false, layout.symmetricWaveform, layout.waveformUseDB, size, palette()));
    m_stereoSeparateButton->setIcon(
        makeStereoIcon(true, layout.symmetricWaveform, layout.waveformUseDB, size, palette()));
    m_stereoIconsValid = true;
    m_stereoIconsSymmetric = layout.symmetricWaveform;
    m_stereoIconsDecibel = layout.waveformUseDB;
}

QIcon WaveformSettingsPage::makeLayoutIcon(int id, const QPalette& palette)
{
    const QSize size = kLayoutIconSize;
    return framedIcon(size, palette, [&](QPainter& painter) {
        // The inset of 3.5 keeps the drawing clear of the frame, which is at most 2 wide. An icon
        // of 96 x 44 leaves 89 x 37 for the waveform.
        drawWaveformPreview(
            painter, QRectF(3.5, 3.5, size.width() - 7, size.height() - 7), id < 2, id % 2 == 1, 0, palette);
    });
}

QIcon WaveformSettingsPage::makeStereoIcon(
    bool separate, bool symmetric, bool decibel, QSize size, const QPalette& palette)
{
    return framedIcon(size, palette, [&](QPainter& painter) {
        const double w = size.width();
        const double h = size.height();
        if (!separate) {
            drawWaveformPreview(painter, QRectF(3.5, 3.5, w - 7, h - 7), symmetric, decibel, 0, palette);
            return;
        }
        // Half the height inside the margins, one share per lane. At h = 107, m is 50: the upper
        // lane covers 3.5 to 51.5, the divider lies at 53.5 and the lower lane covers 55.5 to
        // 103.5, which leaves 2 on either side of the divider and 3.5 at the bottom.
        const double m = (h - 7) / 2;
        drawWaveformPreview(painter, QRectF(3.5, 3.5, w - 7, m - 2), symmetric, decibel, 0, palette);
        drawWaveformPreview(painter, QRectF(3.5, m + 5.5, w - 7, m - 2), symmetric, decibel, 1, palette);
        painter.save();
        painter.setOpacity(0.6);
        painter.setPen(QPen(palette.color(QPalette::WindowText), 1));
        painter.drawLine(QPointF(0.5, m + 3.5), QPointF(w - 0.5, m + 3.5));
        painter.restore();
    });
}

// Fills one closed outline: along the upper edge from left to right, then back along the lower
// edge. The painter's state is saved and restored, so the function can be called twice on the same
// painter, as makeStereoIcon does.
void WaveformSettingsPage::drawWaveformPreview(
    QPainter& painter, const QRectF& rect, bool symmetric, bool decibel, int channel, const QPalette& palette)
{
    const double x = rect.x();
    const double w = rect.width();
    // The room a full-scale value has, measured up from the baseline y0. In a rectangle 37 high
    // starting at 3.5, symmetric gives a = 18.5 with the baseline in the middle at 22; skyline
    // gives a = 37 with the baseline at the bottom edge, 40.5.
    const double a = symmetric ? rect.height() / 2 : rect.height();
    const double y0 = rect.y() + a;
    // Two steps per logical unit, which is one per pixel at the icons' ratio of 2: a width of 89
    // gives 178. The minimum of 2 keeps the divisions by n valid for a very narrow rectangle.
    const int n = std::max(2, static_cast<int>(std::lround(2 * w)));
    auto value = [&](double t) {
        // The sine and cosine term adds a ripple that scales the envelope by 0.78 to 1, so the
        // value can't exceed 1 or leave the rectangle.
        double v = (0.78 + 0.22 * std::abs(std::sin(97 * t) * std::cos(43 * t))) * envelope(t, channel);
        // Maps -40 dB to 0 and 0 dB to 1, clamping what lies below: 0.1 is -20 dB and becomes 0.5,
        // while 0.01 and less become 0. Zero is handled apart because its logarithm is not finite,
        // and it does occur, before the first onset.
        if (decibel)
            v = v <= 0 ? 0.0 : std::clamp(20 * std::log10(v) / 40 + 1, 0.0, 1.0);
        return v;
    };
    QPainterPath outline;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const QPointF point(x + t * w, y0 - value(t) * a);
        if (i == 0)
            outline.moveTo(point);
        else
            outline.lineTo(point);
    }
    // The way back has to run from right to left, or the outline would cross itself. Symmetric
    // mirrors the same values below the baseline; skyline returns flat along it.
    for (int i = n; i >= 0; --i) {
        const double t = static_cast<double>(i) / n;
        outline.lineTo(x + t * w, symmetric ? y0 + value(t) * a : y0);
    }
    outline.closeSubpath();
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::Mid), 1));
    // The baseline is drawn before the shape, so it shows where the signal is silent and is
    // covered elsewhere.
    painter.drawLine(QPointF(x, y0), QPointF(x + w, y0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(kAccent));
    painter.drawPath(outline);
    painter.restore();
}
