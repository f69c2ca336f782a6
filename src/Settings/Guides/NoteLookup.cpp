/*
 * Holds the two installed lookups, both null until install is called, and extends note frequencies
 * beyond the table.
 */
#include "Settings/Guides/NoteLookup.h"

#include "Core/Installation/InstallationPoint.h"

#include <cmath>

namespace {

const NoteLookup* s_user = nullptr;
const NoteLookup* s_standard = nullptr;
const InstallationPoint installationPoint(
    "NoteLookup", [] { return s_user != nullptr && s_standard != nullptr; });

} // namespace

NoteLookup::~NoteLookup() = default;

void NoteLookup::install(const NoteLookup* user, const NoteLookup* standard)
{
    s_user = user;
    s_standard = standard;
}

const NoteLookup* NoteLookup::user()
{
    return s_user;
}

const NoteLookup* NoteLookup::standard()
{
    return s_standard;
}

double NoteLookup::frequencyOfNote(int index) const
{
    if (index >= 0 && index < kNoteCount)
        return noteFrequency(index);
    // Semitone steps from A4: index 157 is 100 semitones up, about 141.9 kHz with a reference of
    // 440 Hz.
    return referenceFrequency() * std::pow(1.0594630943592953, index - 57);
}
