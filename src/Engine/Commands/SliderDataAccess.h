#pragma once

#include <memory>

// A saved state of a document's sliders. Main thread only.
class SliderSnapshot {
public:
    virtual ~SliderSnapshot() = default;
    // Taken in note-slider mode: only then are sliders bound to time ranges.
    virtual bool hasNoteSliderFlag() const = 0;
    virtual bool isEmpty() const = 0;
    // Becomes empty with the given note-slider flag.
    virtual void reset(bool noteSliderMode) = 0;
    virtual void addSlidersFrom(const SliderSnapshot& other) = 0;
};

// What edit commands need of a document's note sliders: snapshots and the time ranges of the
// current lines (seconds). The slider data implements it. Main thread only.
class SliderDataAccess {
public:
    virtual ~SliderDataAccess() = default;
    virtual std::unique_ptr<SliderSnapshot> takeSnapshot() const = 0;
    virtual void restoreSnapshot(const SliderSnapshot& snapshot) = 0;
    virtual int lineCount() const = 0;
    virtual float lineBegin(int index) const = 0;
    virtual float lineEnd(int index) const = 0;
    virtual void setLineRange(int index, float begin, float end) = 0;
    virtual void removeLine(int index) = 0;
    // Inserts a copy of line index in front of it.
    virtual void insertLineCopy(int index) = 0;
    virtual void linesChanged() = 0;
};
