/*
 * Passes each note query straight to the referenced converter and caches nothing, so the converter
 * must outlive this object.
 */
#include "App/Views/Notes/FrequencyConverterNotes.h"

#include "Analysis/Display/FrequencyConverter.h"

FrequencyConverterNotes::FrequencyConverterNotes(const FrequencyConverter& converter)
    : m_converter(converter)
{
}

int FrequencyConverterNotes::nearestNote(double frequency) const
{
    return m_converter.findNearestTemperedTone(frequency, false);
}

double FrequencyConverterNotes::noteFrequency(int index) const
{
    return m_converter.noteFrequency(index);
}

double FrequencyConverterNotes::referenceFrequency() const
{
    // The reference is the converter's own A4, so it follows that converter's tuning instead of a
    // fixed pitch.
    return m_converter.noteFrequency(FrequencyConverter::kA4Index);
}

std::string FrequencyConverterNotes::noteName(int index) const
{
    return m_converter.getNoteName(index);
}

int FrequencyConverterNotes::notation() const
{
    return m_converter.notation;
}
