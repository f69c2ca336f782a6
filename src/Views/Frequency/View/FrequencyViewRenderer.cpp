/*
 * Keeps the drawing and hover state that a spectrogram or spectrum view shares, and turns it into
 * overlay lines, readout texts and slider bitmaps. Options and size changes settle the
 * orientation, the kind of view and the intensity mapping before a painter is ensured. Pointer
 * positions become a frequency along one axis and a time or intensity pixel along the other; a
 * level read from the cursor spectrum may pull that pixel onto the curve. The result goes to the
 * request record, the status bar and, through the session, to the other cursor listeners. Drawing
 * later reads the stored pixels, where a negative value means no position.
 */
#include "Views/Frequency/View/FrequencyViewRenderer.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Core/Text/UiTextProvider.h"
#include "Core/Ui/CDPI.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Rhi/Sinks/LineSinkPen.h"
#include "Analysis/Spectrum/SpectrumPeakPicking.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Analyzer/AnalyzerHoverRecord.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/Line.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/Atlas/HoverCursorInfo.h"
#include "Views/Frequency/Painters/NoteSliderSource.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/Spectrum/CursorSpectrumModel.h"
#include "Views/Frequency/Spectrum/SpectrumRecordPeaks.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A spectrogram sends no pixel across the frequency axis, because there it means time. A receiving
// spectrum places its line from the level instead.
constexpr int kFlagsFromSpectrogram = UICursorFlags::kFrequency | UICursorFlags::kLevel;
constexpr int kFlagsFromSpectrum
    = UICursorFlags::kFrequency | UICursorFlags::kTimePixel | UICursorFlags::kLevel;
constexpr int kSpectrumMode = 1;
constexpr double kCentsPerLn = 1731.2340490667561;
// Readout texts: the pointer's own readout and the readout of a given frequency.
constexpr int kReadoutTitleText = 100;
constexpr int kGivenReadoutTitleText = 99;
// Pixels of each tick of the analysis windows on the crosshair.
constexpr double kTimeRangeTickLength = 10.0;

int nearInt(double v)
{
    return static_cast<int>(std::round(v));
}

bool anyReadoutOption(const Options::AnalyzerDisplayType& type)
{
    // The title option is left out on purpose of this test: a title alone does not make a readout.
    return type.trackPitchOn2ndSpectrum || type.showFreqOn2ndSpectrum || type.showIntensityOn2ndSpectrum;
}

// The lines of a readout: its title, note and cents, frequency and intensity, as the options ask.
QStringList readoutLines(const Options::KalventGraphOptions& options, int titleText, double frequency,
    const QString& intensity)
{
    const Options::AnalyzerDisplayType& type = options.analyzerDisplayType();
    QStringList lines;
    if (type.pitchCursorLabel)
        lines << UiTextProvider::text(titleText);
    // Without a positive frequency the note and frequency lines are dropped, which also keeps the
    // logarithm in noteAndCents defined. The intensity line does not depend on it.
    if (type.trackPitchOn2ndSpectrum && frequency > 0.0)
        lines << FrequencyViewRenderer::noteAndCents(frequency);
    if (type.showFreqOn2ndSpectrum && frequency > 0.0)
        lines << QString::asprintf("%.*f Hz", options.analyzerData.freqDisplayDigits, frequency);
    if (type.showIntensityOn2ndSpectrum)
        lines << intensity;
    return lines;
}

}

FrequencyViewRenderer::FrequencyViewRenderer(
    FrequencyViewSession* session, int axisIndex, bool secondSpectrum, MultiRhiWindow* pane, int id)
    : FrequencyViewBase(session, pane, id)
    , m_session(session)
    , m_axisIndex(axisIndex)
    , m_secondSpectrum(secondSpectrum)
{
    m_frequencyVertical = frequencyAxis().isInverted();
    // The session holds this pointer until the destructor takes it back, so the session has to
    // outlive the view.
    m_session->addUICursorListener(this);
    colourChanged();
}

FrequencyViewRenderer::~FrequencyViewRenderer()
{
    m_session->removeUICursorListener(this);
}

const LinLogConverter& FrequencyViewRenderer::frequencyAxis() const
{
    return m_session->frequencyAxis(m_axisIndex);
}

DeviceContext& FrequencyViewRenderer::drawingContext()
{
    const LinLogConverter& axis = frequencyAxis();
    // The context is bound to one axis object, so it is rebuilt when the session returns another
    // one, for example after setAxisIndex. Comparing addresses is enough, as changes within the
    // same axis are seen through the reference.
    if (!m_drawingContext || &m_drawingContext->axis() != &axis)
        m_drawingContext = m_session->makeDrawingContext(axis);
    DeviceContext& dc = *m_drawingContext;
    // Size and orientation are copied in at each call, so a cached context never lags behind a
    // resize or a change of options.
    dc.width = m_width;
    dc.height = m_height;
    dc.vertical = m_frequencyVertical;
    // Only a spectrum with a horizontal frequency axis is reversed: its intensity grows upwards
    // while pixel rows count downwards.
    dc.reversed = !m_frequencyVertical && m_drawsSpectrum;
    return dc;
}

const AnalyzerDisplayMode& FrequencyViewRenderer::displayMode() const
{
    // A second spectrum keeps the spectrum mode whatever mode the options select for the main
    // view.
    if (m_secondSpectrum)
        return AnalyzerDisplayMode::forMode(kSpectrumMode);
    return AnalyzerDisplayMode::forMode(int(m_session->options().analyzerDisplayMode));
}

bool FrequencyViewRenderer::isSpectrumOnlyMode() const
{
    return displayMode().isSpectrumOnly();
}

const FrequencyViewRenderer::Overlay& FrequencyViewRenderer::overlay(int colorTableId) const
{
    switch (colorTableId) {
    case ColorTable::PlaybackPositionLine:
        return m_playback;
    case ColorTable::SelectionLine:
        return m_selection;
    case ColorTable::PitchLine:
        return m_pitch;
    // Any other id falls back to the time cursor's colour and width.
    default:
        return m_timeCursor;
    }
}

void FrequencyViewRenderer::setAxisIndex(int index)
{
    if (index == m_axisIndex)
        return;
    m_axisIndex = index;
    axisChanged();
}

void FrequencyViewRenderer::axisChanged()
{
    // A spectrum can be redrawn on the new axis at once. The recomputation is requested for both
    // kinds of view.
    if (m_drawsSpectrum)
        update();
    m_session->freqViewModelInput().requestUpdate(FreqViewRequestRecord::kFullRecompute);
}

void FrequencyViewRenderer::setBackgroundLinePositions(const std::vector<double>& positions)
{
    // The positions are kept even while there is no painter to receive them.
    m_backgroundLines = positions;
    if (m_painter)
        m_painter->setBackgroundLinePositions(m_backgroundLines);
}

void FrequencyViewRenderer::resize(int width, int height, double ratio)
{
    // An empty size, as during layout, is ignored, so the last usable size and image stay in
    // force.
    if (width <= 0 || height <= 0)
        return;
    m_ratio = ratio;
    m_width = width;
    m_height = height;
    // Logical size times device ratio, rounded: a width of 101 at ratio 1.25 gives 126.25, so 126
    // device pixels.
    const QSize pixels(int(std::lround(width * ratio)), int(std::lround(height * ratio)));
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio) {
        // The render thread paints the image while it draws the sliders.
        QMutexLocker locker(&RhiRenderLock::instance().updateMutex());
        // A change of ratio alone keeps the pixels and only retags the image. A new image starts
        // with undefined contents and must be cleared.
        if (m_image.size() != pixels) {
            m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
        }
        m_image.setDevicePixelRatio(ratio);
    }
    // The intensity mapping spans the width or height just stored, so it has to be rebuilt after
    // each resize.
    applyOptions();
}

bool FrequencyViewRenderer::paintSliderBitmap()
{
    // Cleared before the early returns, so a false result also leaves no handles of sliders drawn
    // earlier.
    m_sliderHandles.clear();
    NoteSliderSource* sliders = m_session->noteSliders();
    if (!sliders || m_image.isNull())
        return false;
    // Sliders placed along the time line follow the range the spectrogram shows. The sliders hear
    // of it while there are none to draw too: a slider inserted over a selection takes its place
    // from that range.
    const int rate = m_session->sampleRate();
    // Frames become seconds by dividing by the sample rate: frame 96000 at 48000 Hz is 2.0 s. The
    // rate check prevents a division by zero.
    if (!m_drawsSpectrum && !m_frameRangeShown.isEmpty() && rate > 0)
        sliders->setDisplayRange(
            double(m_frameRangeShown.start) / rate, double(m_frameRangeShown.end) / rate, m_frameRangeShown);
    if (!sliders->showsSliders(*this))
        return false;
    // The bitmap is reused between frames, so the sliders of the previous one are wiped first.
    m_image.fill(Qt::transparent);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(ColorTable::getQColor(ColorTable::LabelText));
    painter.setBackground(ColorTable::getQColor(ColorTable::LabelBackground));
    painter.setBackgroundMode(Qt::OpaqueMode);
    DeviceContext& dc = drawingContext();
    dc.setPainter(&painter);
    sliders->paintSliders(*this, dc, m_sliderHandles);
    // The context outlives this local painter, so the pointer must be withdrawn before the painter
    // is destroyed.
    dc.setPainter(nullptr);
    return true;
}

void FrequencyViewRenderer::paintHandleAtlas()
{
    HandleAtlas& atlas = HandleAtlas::instance();
    // The atlas is one shared instance and is repainted only when it is empty or the interface
    // scale asks for another cell size.
    const int cell = HandleAtlas::handleSizeFor(CDPI::uiScaleFactor);
    if (atlas.isNull() || atlas.cellSize() != cell)
        atlas.paint(cell, 1.0);
}

void FrequencyViewRenderer::applyOptions()
{
    Options::KalventGraphOptions& options = m_session->options();
    // Percent to an 8-bit alpha: 40 percent gives 0.4 * 255 = 102.
    m_alpha = nearInt(options.soundGeneratorTransparency / 100.0 * 255.0);
    // Orientation and kind come first because rebuildIntensityMapping reads both. Moving these two
    // lines below it would build the mapping for the previous options.
    m_frequencyVertical = frequencyAxis().isInverted();
    m_drawsSpectrum = m_secondSpectrum || displayMode().isSpectrumOnly();
    rebuildIntensityMapping(options.analyzerData.colorMapTop, options.analyzerData.colorMapRange);
    ensurePainter();
}

void FrequencyViewRenderer::intensityRangeChanged(double top, double range)
{
    FreqViewRequestRecord& record = m_session->freqViewModelInput();
    record.requestUpdate(FreqViewRequestRecord::kFullRecompute);
    // The record gets the range as passed in. The widening or replacement for a spectrum happens
    // only in the mapping of this view.
    record.setColorMapRange(top, range);
    rebuildIntensityMapping(top, range);
}

void FrequencyViewRenderer::rebuildIntensityMapping(double top, double range)
{
    if (m_drawsSpectrum) {
        const Options::KalventGraphOptions& options = m_session->options();
        // A normalised spectrum ignores the colour-map top and ends at 0 dB. Otherwise the range
        // grows downwards from the same top: top -10, range 80 and extra 20 give -110 to -10 dB.
        if (options.analyzerDisplayType().getNormalizeSpectrum()) {
            top = 0.0;
            range = options.analyzerData.normalizedSpectrumRange;
        } else {
            range += options.analyzerData.spectrumExtraRange;
        }
    }
    // With a vertical frequency axis intensity runs from left to right. Otherwise it runs upwards,
    // so the pixel ends are swapped: for 0 dB top, range 100 and height 200, -100 dB lies at pixel
    // 200 and 0 dB at pixel 0.
    if (m_frequencyVertical)
        m_intensityMapping.setRanges(top - range, top, 0.0, m_width);
    else
        m_intensityMapping.setRanges(top - range, top, m_height, 0.0);
}

void FrequencyViewRenderer::setTimeRange(const FrameRange& frames)
{
    const double secondsPerFrame = m_session->freqViewModelInput().secondsPerFrame;
    // Time runs across the frequency axis, so it takes the width when frequency is vertical and
    // the height otherwise.
    const int n = m_frequencyVertical ? m_width : m_height;
    m_timeMapping.setRanges(frames.start * secondsPerFrame, frames.end * secondsPerFrame, 0.0, n);
}

double FrequencyViewRenderer::frequencyAt(QPoint p) const
{
    // A vertical axis counts from the bottom row, starting at 0: in a view 200 pixels high, y =
    // 199 becomes 0 and y = 0 becomes 199.
    const double coordinate = m_frequencyVertical ? double(m_height - 1 - p.y()) : double(p.x());
    return frequencyAxis().pixelToFrequency(coordinate);
}

double FrequencyViewRenderer::pixelOfFrequency(double frequency) const
{
    // The result is a coordinate along the axis, not a window row. Drawing with a vertical axis
    // has to turn it round with m_height - 1 - pixel, the inverse of what frequencyAt does.
    return frequencyAxis().frequencyToPixel(frequency);
}

bool FrequencyViewRenderer::spectrumLevelAt(double frequency, float& level) const
{
    CursorSpectrumModel* model = m_session->spectrumModel();
    if (!model || frequency <= 0.0)
        return false;
    const std::vector<float>& values = model->currentRecord().spectrum();
    const int rate = m_session->sampleRate();
    if (values.empty() || rate <= 0)
        return false;
    // The bins span zero to half the sample rate. With 4096 bins at 48000 Hz each is 5.859 Hz
    // wide, so 440 Hz falls at 75.09 and reads bin 75.
    const double hzPerBin = rate / (2.0 * double(values.size()));
    const long bin = std::lround(frequency / hzPerBin);
    // Half the sample rate itself rounds to one past the last bin and is refused. On each failure
    // the caller's level is left untouched.
    if (bin < 0 || bin >= long(values.size()))
        return false;
    level = values[size_t(bin)];
    return true;
}

bool FrequencyViewRenderer::readSpectrumAt(double frequency, double intensityPixel, float& level, bool& snaps) const
{
    CursorSpectrumModel* model = m_session->spectrumModel();
    const int rate = m_session->sampleRate();
    float levelUnder = 0.0f;
    // The plain bin level is read first, both as a check that there is a spectrum at this
    // frequency and as the fallback for the search below.
    if (!model || rate <= 0 || !spectrumLevelAt(frequency, levelUnder))
        return false;
    const LinLogConverter& axis = frequencyAxis();
    const SpectrumRecordPeaks peaks(model->currentRecord(), rate, &axis);
    AnalyzerHoverRecord record;
    record.model = &peaks;
    // The probe gets the view's own value-to-pixel mapping, so that it can compare the pointer's
    // pixel with levels of the spectrum. Without current ranges in the mapping the two would not
    // match.
    record.amplitudeOffset = m_intensityMapping.centreValue;
    record.amplitudeScale = m_intensityMapping.pixelsPerValue;
    record.pixelOffset = m_intensityMapping.centrePixel;
    record.interpolate = true;
    record.displayType = &m_session->options().analyzerDisplayType();
    record.frequency = frequency;
    record.position = axisPosition(axis, frequency);
    record.pixel = intensityPixel;
    // The level under the pointer stays where the search finds no peak.
    record.amplitude = levelUnder;
    displayMode().probeHover(record);
    // The outputs are written only after this test, so a failed reading changes neither level nor
    // snaps.
    if (!record.active || !record.hasValue)
        return false;
    level = float(record.amplitude);
    snaps = record.spectrumHover;
    return true;
}

void FrequencyViewRenderer::setHoverPosition(QPoint p, bool showTime, bool showFrequency, bool notify)
{
    // (-1, -1) is no position (clearHover): the hover ends instead of reading the pixel beyond the
    // view's edge.
    if (p == QPoint(-1, -1)) {
        // All hover fields go back together. A pixel left behind could be drawn again as soon as
        // its line flag is set.
        m_timeLineShown = m_frequencyLineShown = false;
        m_timePixel = m_frequencyPixel = m_hoverFrequency = -1.0;
        m_hoverIntensity = 0.0f;
        m_hasHoverLevel = false;
        m_session->setHoverFrequency(-1.0);
        m_session->freqViewModelInput().requestUpdate(FreqViewRequestRecord::kCursorMoved);
        update();
        // Listeners are told of the end only if the caller asked for a line, as for the start of a
        // hover below.
        if ((showTime || showFrequency) && m_session->hasViewListener())
            m_session->broadcastUICursor(
                this, UICursorFlags::kFrequencyEnded | UICursorFlags::kTimeEnded, 0.0, -1, 0.0);
        return;
    }
    const double frequency = frequencyAt(p);
    // The commands that act at the pointer read it from the session.
    m_session->setHoverFrequency(frequency);
    m_timeLineShown = showTime;
    m_frequencyLineShown = showFrequency;
    // The pixel across the frequency axis: a time in a spectrogram, an intensity in a spectrum.
    m_timePixel = m_frequencyVertical ? p.x() : p.y();
    if (showFrequency) {
        m_frequencyPixel = m_frequencyVertical ? double(m_height - 1 - p.y()) : double(p.x());
        m_hoverFrequency = frequency;
    } else {
        // A frequency of -1 makes refreshHover skip the level lookup, so the intensity stays 0.
        m_frequencyPixel = -1.0;
        m_hoverFrequency = -1.0;
    }
    // This has to precede the broadcast: it finds the intensity and may move m_timePixel onto the
    // curve, and both values are sent.
    refreshHover(notify);
    if ((showTime || showFrequency) && m_session->hasViewListener()) {
        const int flags = m_drawsSpectrum ? kFlagsFromSpectrum : kFlagsFromSpectrogram;
        m_session->broadcastUICursor(this, flags, m_hoverFrequency, int(m_timePixel), m_hoverIntensity);
    }
}

void FrequencyViewRenderer::hoverAt(QPoint p, bool notify, bool refreshStatusBar)
{
    // Unlike setHoverPosition, this changes neither the line flags nor the session's hover
    // frequency, and it broadcasts nothing.
    m_hoverFrequency = frequencyAt(p);
    m_frequencyPixel = m_frequencyVertical ? double(m_height - 1 - p.y()) : double(p.x());
    m_timePixel = m_frequencyVertical ? p.x() : p.y();
    m_hoverIntensity = 0.0f;
    float level = 0.0f;
    bool snaps = false;
    const bool read = readSpectrumAt(m_hoverFrequency, m_timePixel, level, snaps);
    m_hasHoverLevel = read;
    m_snapsToCurve = read && snaps;
    if (read)
        m_hoverIntensity = level;
    // When the reading snaps, the line sits at the level found instead of at the pointer's own
    // pixel.
    if (m_snapsToCurve)
        m_timePixel = m_intensityMapping.valueToPixel(level);
    FreqViewRequestRecord& record = m_session->freqViewModelInput();
    if (record.cursorShown) {
        // In a spectrum-only view m_timePixel is an intensity, which must not be passed on as a
        // time column.
        if (!isSpectrumOnlyMode())
            record.setCursorColumn(int(m_timePixel));
        update();
        if (refreshStatusBar)
            StatusbarHost::showStatusOf(*this);
        if (notify)
            m_session->updateViews();
    } else {
        record.requestUpdate(FreqViewRequestRecord::kCursorMoved);
    }
}

void FrequencyViewRenderer::refreshHover(bool notify)
{
    m_hoverIntensity = 0.0f;
    // Makes the readout usable again after resetHoverReadout, which fillHoverCursorInfo checks.
    m_readoutValid = true;
    float level = 0.0f;
    bool snaps = false;
    m_snapsToCurve = false;
    m_hasHoverLevel = m_hoverFrequency > 0.0 && readSpectrumAt(m_hoverFrequency, m_timePixel, level, snaps);
    if (m_hasHoverLevel) {
        m_hoverIntensity = level;
        m_snapsToCurve = snaps;
    }
    // The pixel is taken again from the frequency, so the line follows when the axis has changed
    // since the pointer last moved.
    if (m_hoverFrequency > 0.0 && m_frequencyLineShown)
        m_frequencyPixel = pixelOfFrequency(m_hoverFrequency);
    // Must come after the level lookup, which uses the pointer's original pixel to search near it.
    if (m_snapsToCurve)
        m_timePixel = m_intensityMapping.valueToPixel(m_hoverIntensity);

    FreqViewRequestRecord& record = m_session->freqViewModelInput();
    if (record.cursorShown) {
        if (!isSpectrumOnlyMode())
            record.setCursorColumn(int(m_timePixel));
        update();
        StatusbarHost::showStatusOf(*this);
        if (notify)
            m_session->updateViews();
    } else {
        // With the cursor hidden there is nothing to redraw at once, so the move is only noted in
        // the record.
        record.requestUpdate(FreqViewRequestRecord::kCursorMoved);
    }
}

void FrequencyViewRenderer::resetHoverReadout(bool notify)
{
    m_pointerInside = false;
    FreqViewRequestRecord& record = m_session->freqViewModelInput();
    // With both pixels already negative the reset has been done, and the status bar and views are
    // not refreshed again.
    if (m_timePixel >= 0.0 || m_frequencyPixel >= 0.0) {
        m_timePixel = -1.0;
        m_frequencyPixel = -1.0;
        // From here fillHoverCursorInfo leaves its record alone until refreshHover runs.
        m_readoutValid = false;
        m_hoverIntensity = 0.0f;
        m_hasHoverLevel = false;
        record.setCursorColumn(-1);
        if (record.cursorShown) {
            StatusbarHost::showStatusOf(*this);
            if (notify)
                m_session->updateViews();
        }
    }
    // Sent even when this view had no position, so that lines which other views show for the
    // pointer end too.
    m_session->tellAllUICursorListeners(
        UICursorFlags::kFrequencyEnded | UICursorFlags::kTimeEnded, 0.0, -1, 0.0);
}

void FrequencyViewRenderer::showTimeLineAt(double pixel)
{
    m_timePixel = pixel;
    // A negative pixel hides the line, in keeping with -1 as no position.
    m_timeLineShown = pixel >= 0.0;
}

void FrequencyViewRenderer::uiCursorChanged(int flags, double frequency, int timePixel, double intensity)
{
    bool changed = false;
    // The end flags are handled before the new values, so a message carrying both leaves the line
    // shown.
    if (flags & UICursorFlags::kFrequencyEnded) {
        m_frequencyLineShown = false;
        changed = true;
    }
    if (flags & UICursorFlags::kTimeEnded) {
        m_timeLineShown = false;
        changed = true;
    }
    if (flags & UICursorFlags::kFrequency) {
        m_hoverFrequency = frequency;
        m_session->setHoverFrequency(frequency);
        // The sender's frequency is placed on this view's own axis, since the views may differ in
        // size and scale.
        m_frequencyPixel = pixelOfFrequency(frequency);
        m_frequencyLineShown = true;
        changed = true;
    }
    // Only a spectrum takes over a position across the frequency axis. A pixel from another
    // spectrum is used as it is and wins over the level, which is converted with this view's
    // mapping.
    if (isSpectrumOnlyMode()) {
        if (flags & UICursorFlags::kTimePixel) {
            m_timePixel = timePixel;
            m_timeLineShown = m_readoutFollows = changed = true;
        } else if (flags & UICursorFlags::kLevel) {
            m_timePixel = m_intensityMapping.valueToPixel(intensity);
            m_timeLineShown = m_readoutFollows = changed = true;
        }
    }
    if (changed)
        update();
}

HoverCursorInfo* FrequencyViewRenderer::hoverCursorInfo()
{
    return m_session->hoverReadout();
}

void FrequencyViewRenderer::fillHoverCursorInfo(HoverCursorInfo& info)
{
    if (!m_readoutValid)
        return;
    if (m_timePixel >= 0.0) {
        // In a spectrum-only view the pixel is an intensity, so the time comes from the playback
        // cursor: frame 96000 at 1/48000 s per frame is 2 s. A spectrogram converts the pixel
        // itself.
        const double seconds = isSpectrumOnlyMode()
            ? m_session->playbackCursorFrame() * m_session->freqViewModelInput().secondsPerFrame
            : m_timeMapping.pixelToValue(m_timePixel);
        if (const FrameNumberFormatter* formatter = m_session->timeFormatter()) {
            char buffer[256];
            formatter->format(buffer, int(sizeof buffer), 2, true, seconds);
            info.timeText = QString::fromUtf8(buffer);
        } else {
            info.timeText = QString::asprintf("%.2f s", seconds);
        }
        info.time = seconds;
    }
    // The frequency under the pointer with its note, as the frequency scale reads them out, and
    // the level the readout found there.
    if (m_hoverFrequency > 0.0) {
        formatHertzLabel(info, m_session->options().analyzerData.freqDisplayDigits, m_hoverFrequency);
        info.frequency = m_hoverFrequency;
        // Zero-filled, so the buffer is a valid empty string even if no label is written into it.
        char note[Line::kLabelBufferSize] = {};
        Line::formatLabel(false, true, false, 0, note, false, -1, float(m_hoverFrequency), 0.0f);
        info.noteText = QString::fromUtf8(note);
    }
    // The flag tells a reading of exactly 0 dB from no reading, which also leaves the intensity at
    // 0.
    if (m_hasHoverLevel)
        formatDecibelLabel(info, m_hoverIntensity);
}

QString FrequencyViewRenderer::noteAndCents(double frequency)
{
    const FrequencyConverter& converter = FrequencyConverter::getInstance();
    const int note = converter.findNearestTemperedTone(frequency, false);
    // A note index beyond the table is computed from A4 in equal temperament: index 69 is 12
    // semitones above 57 and gives twice the A4 frequency.
    const double noteFrequency = note < FrequencyConverter::kNoteCount
        ? converter.noteFrequency(note)
        : converter.noteFrequency(FrequencyConverter::kA4Index) * std::pow(2.0, (note - 57) / 12.0);
    // The distance from the nearest note, with its sign: 445 Hz against a note of 440 Hz gives
    // 1731.234 * ln(1.01136) = 19.56, written as +20ct. The frequency must be positive.
    const int cents = nearInt(kCentsPerLn * std::log(frequency / noteFrequency));
    return QString::asprintf("%s%+2ict", converter.getNoteName(note), cents).left(79);
}

QStringList FrequencyViewRenderer::hoverLinesAndText(bool withPlaybackCursor) const
{
    (void)withPlaybackCursor;
    const Options::KalventGraphOptions& options = m_session->options();
    if (!anyReadoutOption(options.analyzerDisplayType()))
        return {};
    // The title tells whether the values belong to the pointer over this view or to a frequency
    // given from elsewhere.
    return readoutLines(options, m_pointerInside ? kReadoutTitleText : kGivenReadoutTitleText, m_hoverFrequency,
        QString::asprintf("%.*f dB", options.analyzerData.freqDisplayDigits, double(m_hoverIntensity)));
}

QStringList FrequencyViewRenderer::givenReadoutLines(double frequency, double intensity) const
{
    const Options::KalventGraphOptions& options = m_session->options();
    // The values count as given when at least one is positive. A frequency of 0 with a negative
    // level yields no lines.
    if (!anyReadoutOption(options.analyzerDisplayType()) || !(frequency > 0.0 || intensity > 0.0))
        return {};
    return readoutLines(options, kGivenReadoutTitleText, frequency, QString::asprintf("%.3f dB", intensity));
}

void FrequencyViewRenderer::drawReadoutLines(const QStringList& lines)
{
    const Options::AnalyzerDisplayType& type = m_session->options().analyzerDisplayType();
    const int lineHeight = readoutLineHeight();
    // Counted from the options, not from the lines passed in, so the text keeps its place when a
    // missing frequency drops lines; the gap is then at the bottom.
    const int count = int(type.trackPitchOn2ndSpectrum) + int(type.showFreqOn2ndSpectrum)
        + int(type.showIntensityOn2ndSpectrum) + int(type.pitchCursorLabel);
    // With line height 16, view height 200 and four options the first line is at x 8 and y 200 -
    // 64 + 8 = 144, and the last at y 192.
    QPoint at(lineHeight / 2, m_height - lineHeight * count + lineHeight / 2);
    for (const QString& line : lines) {
        drawReadoutText(at, line);
        at.ry() += lineHeight;
    }
}

void FrequencyViewRenderer::addCursorLines(
    LineSinkPen& pen, bool withReadout, double frequency, double intensity)
{
    if (!isDrawingAllowed())
        return;
    const Options::KalventGraphOptions& options = m_session->options();
    const AnalyzerDisplayMode& mode = displayMode();
    // A line of constant time or intensity crosses the frequency axis at a right angle, so its
    // direction depends on the orientation.
    auto timeLine = [&](double pixel) {
        if (m_frequencyVertical)
            pen.verticalLine(pixel);
        else
            pen.horizontalLine(pixel);
    };
    pen.color = m_timeCursor.color;
    // The pen takes half widths, the overlays store full ones.
    pen.halfWidth = m_timeCursor.width / 2.0f;

    if (m_timeLineShown && m_timePixel >= 0.0) {
        const bool spectrumOnly = mode.isSpectrumOnly();
        // In a spectrum this line marks an intensity, so the intensity cursor option governs it.
        // In a spectrogram it is the time cursor's.
        const bool draw = m_secondSpectrum
            ? options.showIntensityCursor
            : (spectrumOnly ? options.showIntensityCursor : options.showTimeCursor);
        if (draw)
            timeLine(m_timePixel);
    }
    if (options.showFrequencyCursor && m_frequencyLineShown && m_frequencyPixel >= 0.0) {
        // The stored pixel counts from the bottom, window rows from the top, hence the flip.
        if (m_frequencyVertical)
            pen.horizontalLine(m_height - 1 - m_frequencyPixel);
        else
            pen.verticalLine(m_frequencyPixel);
    }
    if (options.showTimeRangeCrosshair && m_frequencyVertical && mode.showsSpectrogram())
        addTimeRangeTicks(pen);
    if (!withReadout && options.showPlaybackCursor && mode.showsSpectrogram()) {
        const FreqViewRequestRecord& record = m_session->freqViewModelInput();
        double x = -1.0;
        // Stays at -1, meaning no cursor, while no column width is committed, which also avoids
        // dividing by zero.
        if (record.committedFramesPerColumn > 0) {
            // The cursor's column within the visible range: frame 96000 at 256 frames per column
            // is column 375, and with the range starting at 300 it lies at x = 75. A cursor before
            // the range comes out negative and is not drawn.
            x = std::floor(double(m_session->playbackCursorFrame()) / record.committedFramesPerColumn
                - record.visibleColumns.start);
            // The last three columns count as outside: with 800 columns, x = 797 is already
            // hidden.
            if (x >= record.columnCount - 3)
                x = -1.0;
        }
        if (m_session->playbackCursorHidden()) {
            setCursorPixel(-1.0);
        } else {
            setCursorPixel(x);
            if (x >= 0.0) {
                pen.color = m_playback.color;
                pen.halfWidth = m_playback.width / 2.0f;
                timeLine(x);
            }
        }
    }
    if (frequency > 0.0) {
        pen.color = m_pitch.color;
        const double pixel = pixelOfFrequency(frequency);
        // The bar gets the full line width as an argument, so the half width set on the pen for
        // earlier lines plays no part in this call.
        if (m_frequencyVertical)
            pen.horizontalBar(m_height - 1 - pixel, -1.0f, -0.8f, m_pitch.width);
        else
            pen.verticalBar(pixel, -1.0f, -0.8f, m_pitch.width);
    }
    const Options::AnalyzerDisplayType& type = options.analyzerDisplayType();
    QStringList readout;
    // Both the option to write the readout and at least one value option are needed; otherwise the
    // list stays empty and clears the pane's text below.
    if (withReadout && type.writeCursorInfo && anyReadoutOption(type)) {
        // The pointer's own readout while it is over the view, else the one of the given values.
        const bool own = m_session->freqViewModelInput().cursorShown && m_pointerInside;
        readout = own ? hoverLinesAndText(false) : givenReadoutLines(frequency, intensity);
    }
    // A view without a readout says so with an empty line, so that its pane does not keep the
    // readout of a frame before (or of a view that is gone).
    if (readout.isEmpty())
        drawReadoutText(QPoint(), QString());
    else
        drawReadoutLines(readout);
}

void FrequencyViewRenderer::addTimeRangeTicks(LineSinkPen& pen)
{
    // The ticks sit on the crossing of both lines, so they need both to be shown and placed.
    if (!m_timeLineShown || m_timePixel < 0.0 || !m_frequencyLineShown || m_frequencyPixel < 0.0)
        return;
    const FreqViewRequestRecord& record = m_session->freqViewModelInput();
    if (record.framesPerColumn <= 0)
        return;
    const Options::AnalyzerDisplayType& display = m_session->options().analyzerDisplayType();
    // Row of the frequency line, counted from the top. Smaller rows are higher up, so line - 10 to
    // line lies above it.
    const double line = m_height - 1 - m_frequencyPixel;
    pen.halfWidth = m_timeCursor.width * 1.5f / 2.0f;
    // Ticks at the ends of the analysis window under the pointer: the spectrum's above the
    // frequency line, the pitch detector's below it.
    auto ticks = [&](int32_t windowLength, double from, double to) {
        // Half the window in whole columns: 4096 frames at 256 per column give 8, so the ticks
        // stand 8 pixels to either side. A window of 200 frames gives 0.39, rounds to 0 and gets
        // no ticks.
        const double half = std::round(windowLength / 2.0 / record.framesPerColumn);
        if (half <= 0.0)
            return;
        pen.verticalSpan(m_timePixel - half, from, to);
        pen.verticalSpan(m_timePixel + half, from, to);
    };
    // Each window is marked only while its own analysis is displayed, so one, both or neither pair
    // may appear.
    if (display.getDisplaySpectrogram())
        ticks(record.windowLength, line - kTimeRangeTickLength, line);
    if (display.isPitchInSpectrogram())
        ticks(record.pitchWindowLength, line, line + kTimeRangeTickLength);
}

void FrequencyViewRenderer::colourChanged()
{
    // Colours and scaled widths are cached here, so a change in the colour table shows in the
    // overlays only after this has run again.
    auto read = [](int id) {
        return Overlay { ColorTable::getColorWithAlpha(id), ColorTable::getScaledLineWidth(id) };
    };
    m_playback = read(ColorTable::PlaybackPositionLine);
    m_timeCursor = read(ColorTable::TimeCursorLine);
    m_selection = read(ColorTable::SelectionLine);
    m_pitch = read(ColorTable::PitchLine);
    m_background = ColorTable::getColorWithAlpha(ColorTable::Background);
    // The constructor calls this before there is a painter, so the check is needed.
    if (m_painter)
        m_painter->updateColors();
}
