#pragma once

#include "Core/Xml/XmlElement.h"

namespace Options {
class AuxWindowLayout;
}

// What the profile proxies need of the engine facade, its application object,
// the current slider data and the active document window. The engine
// implements it and hands it to the proxies; this layer cannot see those
// classes.
//
// Threads: main thread only.
class ProfileEngineAccess {
public:
    enum class SliderPart { Sliders, Rulers };

    virtual ~ProfileEngineAccess() = default;

    // Whether the engine has an application object (and so a main window).
    virtual bool hasMainApp() const = 0;
    // Through the application object: the main window's dock and toolbar arrangement.
    virtual void restoreAuxWindowLayout(const Options::AuxWindowLayout& layout) = 0;
    virtual void fillAuxWindowLayout(Options::AuxWindowLayout& layout) const = 0;

    // The current slider data: the active document's, else the engine's own.
    // The label and playback settings, without "temporal".
    virtual void readSliderLabelSettings(const XmlElement& element) = 0;
    virtual void writeSliderLabelSettings(XmlElement& element) const = 0;
    virtual bool noteSliderMode() const = 0;
    virtual void setNoteSliderMode(bool noteSliders) = 0;
    virtual void readSliderElement(const XmlElement& element, SliderPart part) = 0;
    virtual void writeSliderElement(XmlElement& element, SliderPart part) const = 0;

    // The active document window's time line.
    virtual bool hasActiveSession() const = 0;
    // End minus start of the visible time range.
    virtual double visibleTimeRangeSeconds() const = 0;
    virtual double secondsPerFrame() const = 0;
    // The frame count the frequency view can show that is closest to frames.
    virtual int adjustVisibleFrameCount(int frames) const = 0;
    virtual int playbackCursorFrame() const = 0;
    virtual void fitFrameRange(int startFrame, int endFrame) = 0;
    virtual void updateViews() = 0;
};
