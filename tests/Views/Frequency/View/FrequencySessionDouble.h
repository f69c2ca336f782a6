/*
 * Stands in for a document window so that frequency views can run without the program around them.
 * A view asks the session for its axes, options and models, and the answers come from public
 * fields that a test sets beforehand. What the view asks for in return, such as zooms, scrolls,
 * hover positions and context menus, goes into public logs that the test reads afterwards. Cursor
 * listeners really are called, so views sharing a session can hear each other.
 */
#pragma once

#include "Ranged/RangedSessionDouble.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/MainApp.h"
#include "Rhi/Base/RhiRenderLock.h"
#include "Session/Views/UICursorListener.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/View/FrequencyViewSession.h"

#include <QObject>

#include <algorithm>
#include <vector>

// The main window as the views reach it: records the context menus asked for.
class MainAppDouble : public MainApp {
public:
    void setContinuousUpdates(bool) override { }
    void invalidateViewLayout(const char*, const char*, int) override { }
    void newDocumentWindow() override { }
    double refreshRate() const override { return 60.0; }
    void startLevelMeterTimer() override { }
    void stopLevelMeterTimer() override { }
    void clearStatusReadouts(bool) override { }
    void popupContextMenu(int menuId, QPoint, QObject* source, int) override
    {
        menus.push_back(menuId);
        sources.push_back(source);
    }
    std::vector<int> menus;
    std::vector<QObject*> sources;
};

// A document window of the frequency views: the global options, two linear frequency axes
// (0 to 4000 Hz over the view height, vertical), models when a test gives them, real hover
// listeners and a log of the engine calls.
class FrequencySessionDouble : public RangedSessionDoubleT<FrequencyViewSession> {
public:
    // What at and flag hold depends on the kind: seconds and the wheel flag for 't', the pivot and
    // whether axis 1 was meant for 'f', the pivot and the normalized flag for 'i'.
    struct Zoom {
        char what; // 't' time, 'f' frequency, 'i' intensity
        double at;
        int delta;
        bool flag;
    };

    FrequencySessionDouble()
    {
        for (LinLogConverter& axis : axes) {
            axis.setScaleMode(LinLogConverter::kLinear, false);
            axis.setRange(false, 0.0, 4000.0);
            // Inverted puts 0 Hz at the bottom: over 200 pixels, row 149 is 50 rows above the last
            // one and reads 50 / 200 * 4000 = 1000 Hz.
            axis.setInverted(true);
        }
    }
    // Both axes over pixels [0, pixels).
    void setAxisPixels(int pixels)
    {
        for (LinLogConverter& axis : axes) {
            axis.setPixelSize(pixels);
            axis.setRange(false, 0.0, 4000.0);
        }
    }

    // These are the process-wide options, so a change made through them outlives this session
    // until it is set back.
    Options::KalventGraphOptions& options() override { return Options::KalventGraphOptions::global(); }
    const LinLogConverter& frequencyAxis(int index) const override { return axes[index == 1 ? 1 : 0]; }
    SpectrogramColumnModel* spectrogramModel() override { return columnModel; }
    CursorSpectrumModel* spectrumModel() override { return cursorModel; }
    // One slice per column of the frames, each at the centre of its column.
    bool pitchTrack(const FrameRange& frames, int32_t framesPerColumn, PitchTrackPainter::Track& track,
        PitchTrackPainter::Mapping& mapping) override
    {
        // Rounds down to whole columns: 64000 frames at 160 per column give 400 slices. The test
        // on framesPerColumn keeps a zero from being divided by.
        const int count = framesPerColumn > 0 ? int(frames.length() / framesPerColumn) : 0;
        if (pitchHz <= 0.0f || count <= 0)
            return false;
        // The track is handed out as pointers into these two members, so it holds only until the
        // next call refills them or the session goes.
        pitchValues.assign(size_t(count), pitchHz);
        breakValues.assign(size_t(count), 0.0f);
        track = { pitchValues.data(), breakValues.data(), count, count };
        mapping = {};
        mapping.columnCount = count;
        mapping.step = pitchStep;
        mapping.span = count;
        // Read as (slice - origin) * scale + offset, 400 slices span -1 to 1 and slice 0 lands at
        // -0.9975, half a slice in from the edge.
        mapping.origin = count / 2.0;
        mapping.scale = 2.0 / count;
        mapping.offset = 1.0 / count;
        return true;
    }
    int sampleRate() const override { return rate; }
    bool hasAudio() const override { return audio; }
    MainApp* mainApp() override { return &app; }

    void addUICursorListener(UICursorListener* listener) override
    {
        // A listener added twice is kept once, so it hears each change once.
        if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
            listeners.push_back(listener);
    }
    void removeUICursorListener(UICursorListener* listener) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    void broadcastUICursor(
        const UICursorListener* sender, int flags, double value, int row, double level) override
    {
        RangedSessionDoubleT<FrequencyViewSession>::broadcastUICursor(sender, flags, value, row, level);
        // Loops over a copy, since a listener may join or leave the list while it is being called.
        for (UICursorListener* listener : std::vector<UICursorListener*>(listeners))
            if (listener != sender)
                listener->uiCursorChanged(flags, value, row, level);
    }
    void tellAllUICursorListeners(int flags, double value, int row, double level) override
    {
        // Unlike a broadcast this has no sender to skip, so every listener is called.
        told.push_back({ flags, value, row, level });
        for (UICursorListener* listener : std::vector<UICursorListener*>(listeners))
            listener->uiCursorChanged(flags, value, row, level);
    }

    void zoomTime(int delta, double, bool wheelFlag, double seconds) override
    {
        zooms.push_back({ 't', seconds, delta, wheelFlag });
    }
    void zoomFrequency(int axis, double pivot, int delta) override
    {
        zooms.push_back({ 'f', pivot, delta, axis == 1 });
    }
    void scrollFrequency(int axis, double pixels) override { frequencyScrolls.push_back({ axis, pixels }); }
    void zoomIntensity(bool normalized, double pivot, double, double, int delta) override
    {
        zooms.push_back({ 'i', pivot, delta, normalized });
    }
    void setHoverFrame(int32_t frame) override { hoverFrame = frame; }
    void setHoverFrequency(double frequency) override { hoverFrequency = frequency; }
    void bumpUpdateGeneration() override
    {
        // Counted for the tests and also passed on to the real lock.
        ++generationBumps;
        renderLock.bumpGeneration();
    }

    LinLogConverter axes[2] { LinLogConverter(0.0), LinLogConverter(0.0) };
    // Not owned: whoever sets a model keeps it alive for as long as a view may ask for it.
    SpectrogramColumnModel* columnModel = nullptr;
    CursorSpectrumModel* cursorModel = nullptr;
    int rate = 16000;
    // A steady pitch for every column; 0 for none. pitchStep: slices per drawn point.
    float pitchHz = 0.0f;
    int pitchStep = 1;
    std::vector<float> pitchValues;
    std::vector<float> breakValues;
    bool audio = true;
    MainAppDouble app;
    std::vector<UICursorListener*> listeners;
    std::vector<typename RangedSessionDoubleT<FrequencyViewSession>::Broadcast> told;
    std::vector<Zoom> zooms;
    std::vector<std::pair<int, double>> frequencyScrolls;
    int32_t hoverFrame = -1;
    double hoverFrequency = -1.0;
    int generationBumps = 0;
    RhiLocalRenderLock renderLock;
};
