#pragma once

// The program's window with a tone open and its spectrogram laid out, for the tests that drag
// and press in the spectrogram.

#include "Window/ProgramWindowFixture.h"

#include <QEvent>
#include <QPoint>

class FrequencyView;
class GraphDocumentView;
class SliderData;

class SpectrogramProgramFixture : public ProgramWindowFixture {
protected:
    SpectrogramProgramFixture();

    // Starts the window, opens a 2 s 1 kHz tone and waits until its spectrogram has a size; fills
    // document, view and sliders. Call through ASSERT_NO_FATAL_FAILURE.
    void openTone();
    // One left-button event on the spectrogram's input object. The events go there directly: the
    // graph window drops a deferred drag whenever the engine's update generation moves, which the
    // loading document's analysis does.
    void send(QEvent::Type type, QPoint point);
    // A press, steps moves and a release.
    void drag(QPoint from, QPoint to, int steps);

    GraphDocumentView* document = nullptr;
    FrequencyView* view = nullptr;
    SliderData* sliders = nullptr;
};
