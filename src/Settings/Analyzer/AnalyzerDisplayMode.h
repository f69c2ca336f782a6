#pragma once

#include "Core/Frames/FrameRange.h"

class AnalyzerModelInput;
class AnalyzerSpectrumModel;
struct AnalyzerHoverRecord;

namespace Options {
class WindowLayout;
}

// What depends on the analyzer display mode (0 no analyzer, 1 spectrum only,
// 2 spectrogram only, 3 spectrogram and spectrum): the column layout of the frequency
// view's model input, following the cursor, the hover readout and snapping, and which
// panes, scales and side views exist. One stateless object per mode lives for the
// whole run; modes are compared by identity. Main thread only.
class AnalyzerDisplayMode {
public:
    // The strategy of a mode number; every number but 1, 2 and 3 gives the no-analyzer mode.
    static const AnalyzerDisplayMode& forMode(int mode);

    virtual int mode() const = 0;
    virtual bool showsSpectrogram() const { return false; }
    virtual bool showsAnalyzer() const { return true; }
    virtual bool hasSpectrogramColumns() const { return false; }
    virtual bool isNoAnalyzer() const { return false; }
    virtual bool isTimeBased() const { return true; }
    virtual int framesInView(const AnalyzerModelInput& input) const;
    virtual bool isInteractionIdle(const AnalyzerModelInput& input) const;
    virtual void columnsChanged(AnalyzerModelInput& input) const;
    virtual void fitFramesPerColumn(
        const AnalyzerModelInput& input, int frames, int& outFrames, int& framesPerColumn) const;
    virtual void rememberTimeRange(AnalyzerModelInput& input) const;
    virtual void layoutColumns(AnalyzerModelInput& input) const;
    virtual void prepareColumnCount(AnalyzerModelInput& input) const;
    virtual void enter(AnalyzerModelInput& input, const AnalyzerDisplayMode& previous, bool cursorVisible,
        int cursorFrame) const;
    virtual void updateAnchorColumn(AnalyzerModelInput& input) const;
    virtual void followCursorFrame(AnalyzerModelInput& input, int frame) const;
    virtual void followFrame(AnalyzerModelInput& input, int frame) const;
    virtual bool isPianoVisible(const Options::WindowLayout& layout) const;
    virtual bool isAmbitusVisible(const Options::WindowLayout& layout) const;
    virtual bool isSpectrumPianoVisible(const Options::WindowLayout& layout) const;
    virtual bool isSpectrumAmbitusVisible(const Options::WindowLayout& layout) const;
    virtual void togglePiano(Options::WindowLayout& layout) const;
    virtual void toggleAmbitus(Options::WindowLayout& layout) const;
    virtual void toggleSpectrumPiano(Options::WindowLayout& layout) const;
    virtual void toggleSpectrumAmbitus(Options::WindowLayout& layout) const;
    virtual void probeHover(AnalyzerHoverRecord& record) const = 0;
    virtual bool refreshHover(AnalyzerHoverRecord& record) const;
    virtual bool showsSingleColumn() const { return false; }
    virtual double snapToPeak(const AnalyzerSpectrumModel* model, double unused, double frequency) const;
    virtual bool usesSpectrogramOrientation() const { return !isSpectrumOnly(); }
    virtual bool isSpectrumOnly() const { return false; }
    virtual bool keepsTimeRange() const { return true; }
    virtual bool showsAnalyzerTimeScale() const { return false; }
    virtual bool showsSpectrum() const { return false; }
    virtual bool showsBothPanes() const { return false; }
    virtual bool hasTimeAxis() const { return false; }
    virtual bool hasSpectrogramPane() const { return false; }

protected:
    constexpr AnalyzerDisplayMode() = default;
    ~AnalyzerDisplayMode() = default;
    AnalyzerDisplayMode(const AnalyzerDisplayMode&) = delete;
    AnalyzerDisplayMode& operator=(const AnalyzerDisplayMode&) = delete;

    // Frame of a time in seconds, rounded half away from zero.
    static int frameAt(const AnalyzerModelInput& input, double seconds);
    // Integer division where a divisor of 0 gives 0.
    static int divide(int value, int divisor);
    // The page of frames [p * width, (p + 1) * width) that holds frame, width being the
    // visible columns' span in frames.
    static FrameRange pageOf(const AnalyzerModelInput& input, int frame);
};
