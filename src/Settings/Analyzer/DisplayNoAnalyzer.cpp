/*
 * Clears the three hover flags, so the readout is inactive, and leaves the record's other fields
 * untouched.
 */
#include "Settings/Analyzer/DisplayNoAnalyzer.h"

#include "Settings/Analyzer/AnalyzerHoverRecord.h"

namespace AnalyzerDisplayModes {

void DisplayNoAnalyzer::probeHover(AnalyzerHoverRecord& record) const
{
    record.active = false;
    record.hasValue = false;
    record.spectrumHover = false;
}

} // namespace AnalyzerDisplayModes
