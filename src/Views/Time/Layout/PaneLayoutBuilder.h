#pragma once

// One layout pass of a document window: resets a WindowLayoutManager to the
// client rectangle with 95 items and adds the split tree the settings ask for
// (frequency views and their scales, keyboard and ambitus strips, colour
// legend, wave lanes with their amplitude scales, time ruler lanes, video,
// filmstrips, handle strips and fillers), fills the items' insets, axis
// lengths, orientations and linked items, and returns the visibility mask
// with the adjustments it made. The graph view places its child windows at
// the item rectangles afterwards.
//
// Window ids (item indices): 0 frequency scale, 1 spectrum frequency scale
// (mixed layout), 2 first frequency view, 3 second frequency view, 4 and 41
// keyboards, 5 and 42 ambitus views, 6 and 57..59 time ruler lanes, 7
// frequency views' time scale, 8 intensity scale, 9 and 10 fillers, 12 video,
// 13 frequency views' region, 14 all but the ruler area, 15 16 24 27 33 35 92
// handle strips, 17 leading inset only, 23 and 60..62 ruler amplitude scales,
// 28 and 29 harmonic marker strips, 30 corner, 31 analysis area, 32 mixed
// spectrogram block, 34 time ruler time scale, 36 filler, 37 divider strip,
// 38 always empty, 45 time ruler area, 48..51 wave amplitude scales, 52..55
// wave lanes, 56 wave time scale, 79 strip, 89 colour legend, 91 time-scale
// row end, 93 wave filmstrip, 94 ruler filmstrip.
//
// Threads: main thread only. A builder lives for one pass on the stack; the
// options (whose pane fractions it may raise), the manager, the calculators
// and the size sources belong to the graph view.

#include "Views/Time/Layout/WindowLayoutManager.h"

#include <QRect>

#include <cstdint>

class LayoutSizeSource;
class ScaleWindowBase;

namespace Options {
class KalventGraphOptions;
class WindowLayout;
}

// Pixel sizes of the layout that follow the user-interface scale, rewritten
// at every builder construction; the main window reads them too.
struct PaneLayoutMetrics {
    int32_t keyboardWidth = 70;
    int32_t rulerTimeScaleLeadingInset = 12;
    int32_t rulerTimeScaleTrailingInset = 2;
    int32_t filmstripHeight = 40;

    static PaneLayoutMetrics& current();
};

class PaneLayoutBuilder {
public:
    static constexpr int kItemCount = 95;

    struct Calculators {
        ScaleWindowBase* time = nullptr;
        ScaleWindowBase* intensity = nullptr;
        ScaleWindowBase* frequency = nullptr;
        ScaleWindowBase* spectrumFrequency = nullptr;
        ScaleWindowBase* waveAmplitude = nullptr;
        ScaleWindowBase* rulerAmplitude = nullptr;
    };

    PaneLayoutBuilder(Options::KalventGraphOptions& options, const QRect& clientRect,
        Options::WindowLayout& layout, WindowLayoutManager& manager, uint32_t visibility, bool videoPossible,
        double uiScale, int stackPosition, int laneCount, LayoutSizeSource* ambitusSize,
        LayoutSizeSource* spectrumAmbitusSize, const Calculators& calculators);

    // The whole pass; returns the adjusted visibility mask (also in visibility).
    uint32_t build();

    // Twice the widest unit-only label of the colour legend's axis; 0 when the legend is hidden.
    int colorLegendWidth() const;

    // Set by the graph view before build.
    bool hasVideo = false;

    uint32_t visibility;
    int32_t handleThickness;
    int32_t separatorThickness;
    int32_t laneCount;
    int32_t stackPosition;
    int32_t timeScaleThickness = 0;
    int32_t timeScaleExtent = 0;
    int32_t harmonicMarkerWidth = 0;
    int32_t harmonicMarkerHeight = 0;
    bool keyboardShown;
    bool ambitusShown;
    bool spectrumShown = false;
    bool bothPanes = false;
    bool videoInWaveCorner = false;

private:
    enum class VideoPlace { None, TopRow, Ruler, WaveCorner, Column };
    // A side of a node: side 0 the first, 1 the second; node -1 is the client rectangle.
    struct Region {
        int node;
        int side;
    };

    bool bit(int n) const { return (visibility >> n) & 1u; }
    void setBit(int n, bool on);
    void split(int node, int orientation, int size, Region parent, int first, int second, int handle = -1,
        int handleKind = 0);
    void splitByFraction(int node, int orientation, double fraction, Region parent, int first, int second,
        int handle = -1, int handleKind = 0);
    LayoutRect regionRect(Region region) const;
    int itemWidth(int id) const;
    int itemHeight(int id) const;
    static int extent(ScaleWindowBase* calculator, bool horizontal);
    int ambitusWidth() const;

    void layoutTimeRuler(bool onTop, VideoPlace video);
    void layoutRulerLanes(Region content, int t, int a, int f);
    // Lane rows of the time ruler (ruler true) or of the wave view, each cut into its
    // amplitude scale and its lane.
    void layoutLaneRows(Region lanes, bool ruler, int columnWidth);
    void layoutVerticalFrequency(
        Region parent, bool spectrumOnly, bool sideBySide, bool legendAllowed, int handle);
    void layoutHorizontalFrequency();
    void layoutMixedFrequency();
    void layoutWaveBlock(int node, int columnWidth);
    void layoutWaveSideArea(int node);
    void finishItems();

    Options::KalventGraphOptions& options;
    QRect clientRect;
    Options::WindowLayout& windowLayout;
    WindowLayoutManager& manager;
    bool videoPossible;
    double uiScale;
    LayoutSizeSource* ambitusSize;
    LayoutSizeSource* spectrumAmbitusSize;
    Calculators calculators;
    PaneLayoutMetrics metrics;
};
