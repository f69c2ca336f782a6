#pragma once

#include "Analysis/Display/NoteScale.h"
#include "Core/Xml/LoadableFromXML.h"

#include <QString>

#include <string>
#include <vector>

class LinLogConverter;

// Equal-tempered notes from C0 (index 0) to C13 (index 156) around a
// reference A4 in Hz: note frequencies, names in four notations, the cents
// of a frequency against its nearest note, the note lists of note choosers
// and the piano keyboard's grid of 28 units an octave. Stored as the element
// "Freq".
//
// Threads: no lock. The tables change only in the constructor,
// recalculateAllTables and readFromElement, on the main thread; the shared
// instances are built once as function-local statics.
class FrequencyConverter : public LoadableFromXML, public NoteScale {
public:
    static constexpr int kNoteCount = 157;
    static constexpr int kGridCount = 393;
    static constexpr int kA4Index = 57;
    static constexpr int kHighestListedNote = 120; // C10

    explicit FrequencyConverter(double a1Freq);

    // The user's converter (follows the pitch settings; the profile part
    // "Freq"). Installs itself as the process's NoteScale when first built.
    static FrequencyConverter& getInstance();
    // A converter that keeps A4 at 440 Hz, for MIDI notes and tuning.
    static FrequencyConverter& get440HzInstance();

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "Freq"; }

    void recalculateAllTables();
    // Takes 0 .. 3 only; does not rebuild.
    void setNotationSystem(int notation);

    double noteFrequency(int noteIndex) const;
    int findNearestTemperedTone(double frequency, bool keepToNaturals) const;
    double getNearestTemperedFrequency(double frequency) const;
    // "" for an index outside the table.
    const char* getNoteName(int noteIndex) const;
    QString getNoteNameQ(int noteIndex) const;
    void findLabelParams(double frequency, const char*& name, int& cents) const;
    int formatNoteName(double frequency, char* buffer, int size) const;
    // Searches the names with sharps only; 0.0 when none matches.
    double getFrequency(const char* name) const;
    int getComboBoxIndex(double frequency) const;
    int getAllKeyComboBoxIndex(double frequency) const;
    const char* getRefNoteName() const;
    double getCentsFromFrequency(double frequency) const;

    // Pixel positions of keyboard grid positions along a frequency axis; the
    // Inv forms count from the far end of the axis.
    int getPixel(int gridPosition, const LinLogConverter& axis) const;
    double getPixel_f(int gridPosition, const LinLogConverter& axis) const;
    int getPixelInv(int gridPosition, const LinLogConverter& axis) const;
    double getPixelInv_f(int gridPosition, const LinLogConverter& axis) const;
    double getPixelFrac_f(double gridPosition, const LinLogConverter& axis) const;
    double getPixelFracInv_f(double gridPosition, const LinLogConverter& axis) const;
    static double getCentsFromPixelWidth(int pixels, const LinLogConverter& axis);

    // NoteScale
    int noteIndex(double frequency) const override;
    int scaleNoteIndex(double frequency) const override;
    std::string noteName(int noteIndex) const override;
    int keyPosition(int noteIndex) const override;
    double gridFrequency(int entry) const override;
    int gridSize() const override { return kGridCount; }

    std::vector<double> noteFrequencies;
    std::vector<std::string> sharpNames;
    std::vector<std::string> flatNames;
    std::vector<QString> sharpLabels;
    std::vector<QString> flatLabels;
    std::vector<int> keyPositions;
    std::vector<double> gridFrequencies;
    std::vector<int> naturalKeyCentres;
    std::vector<int> naturalIndex;
    std::vector<int> scaleNotes;
    std::vector<int> allNotes;
    double c0Freq = 0.0;
    double a1Freq;
    bool drawAmbitus = true;
    int notation = 1;
    bool useSharpAccidental = true;

private:
    int centsAgainstNote(double frequency, int noteIndex) const;
    double gridPositionFrequency(int gridPosition) const;
};
