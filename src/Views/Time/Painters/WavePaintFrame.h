#pragma once

#include "Views/Time/Lanes/LaneHeaderLayout.h"
#include "Views/Time/Painters/WaveDecibelMapping.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class LaneHeaderTarget;
class WaveViewModelOutput;

// One note slider as the time ruler draws it: from left to right (pixels) at row y.
struct WaveNoteBar {
    float left = 0.0f;
    float right = 0.0f;
    float y = 0.0f;
};

// What a wave view painter reads of its view for one frame, copied by the view in the render
// thread's synchronisation step. The output and the header target are not owned and stay valid
// for the step.
struct WavePaintFrame {
    int laneIndex = -1;
    int laneCount = 1;
    int leftInset = 0;
    int viewWidth = 0;
    // The view's rectangle in the window.
    QRect viewRect;
    bool useDecibels = false;
    bool symmetric = true;
    float amplitudeScale = 1.0f;
    WaveDecibelMapping decibelMapping { 0.0f, 0.0f, 0.0f, 0.0f };
    double dbFloor = -35.0;
    double dbRange = 30.0;
    int hoverColumn = -1;
    int hoverRow = -1;
    bool showsSpectrogramRange = false;
    double spectrogramRangeStart = -1.0;
    double spectrogramRangeEnd = -1.0;
    double cursorPixel = -1.0;
    bool showPlaybackCursor = true;
    int rangeBoxLeft = -1;
    int rangeBoxRight = -1;
    bool headerControlsVisible = false;
    int hoveredHeaderButton = 0;
    const WaveViewModelOutput* output = nullptr;

    // Lane header.
    bool listened = true;
    bool listenedAlone = false;
    LaneHeaderLayout header;
    int handleSize = 15;
    QString laneName;
    bool showsTrackOffset = false;
    QString trackOffsetText;
    int paneIndex = 0;
    LaneHeaderTarget* headerTarget = nullptr;

    // The note sliders (time ruler only).
    std::vector<WaveNoteBar> notes;
};
