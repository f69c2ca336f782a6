#pragma once

#include <QString>

#include <memory>
#include <optional>

class LoadableFromXML;
class NoteSliderPart;

// What a document needs of the note-slider layer to exchange its sliders with slider layout files
// and MIDI files. The note-slider layer implements it and the program installs it in the
// SessionEnvironment; without one, documents can neither load layouts nor import MIDI files.
// Threads: main thread only. Not owned by the documents.
class SliderFileSupport {
public:
    virtual ~SliderFileSupport() = default;
    // The part that stands for sliders in a layout file (element "SliderData": label options,
    // sliders and notes, rulers and the frequency filter, no file format); it refers to sliders,
    // which must outlive it. Null when sliders are not of the layer's kind.
    virtual std::unique_ptr<LoadableFromXML> makeLayoutPart(NoteSliderPart& sliders) = 0;
    // Fills sliders from the notes of a MIDI file, with the display range 0 to the last note's
    // end. That end in seconds; none, with sliders unchanged, when the file cannot be read.
    virtual std::optional<double> importMidiFile(NoteSliderPart& sliders, const QString& path) = 0;
};
