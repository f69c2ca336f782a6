/*
 * Keeps one pointer to the colour source for the whole program; color reads it at each call, so a
 * newly installed source takes effect at once.
 */
#include "Settings/Analyzer/SpectralColorSource.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

const SpectralColorSource* s_source = nullptr;
// The check reads the pointer when it is called, not when this object is built.
const InstallationPoint installationPoint("SpectralColorSource", [] { return s_source != nullptr; });

} // namespace

SpectralColorSource::~SpectralColorSource() = default;

void SpectralColorSource::install(const SpectralColorSource* source)
{
    s_source = source;
}

const SpectralColorSource* SpectralColorSource::installed()
{
    return s_source;
}

QColor SpectralColorSource::color(double frequency)
{
    return s_source ? s_source->colorForFrequency(frequency) : QColor(Qt::black);
}
