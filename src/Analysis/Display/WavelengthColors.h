#pragma once

#include <QColor>

#include <cstdint>

// The colour of a pitch: its frequency transposed by whole octaves into visible light, coloured as
// light of that wavelength. Stateless; any thread.
namespace WavelengthColors {

constexpr double kSpeedOfLight = 299792458.0; // m/s
constexpr double kSpeedOfLightNm = 2.99792458e17; // nm/s
// The frequency of light of 760 nm.
constexpr double kLowestLightFrequency = 394463760526315.75;
constexpr double kGamma = 0.8;

// Black for frequencies of 0 or less.
QColor colorForFrequency(double frequency);
QColor wavelengthToColor(double wavelengthNm, double gamma);
double wavelengthToFrequency(double wavelengthNm);
double frequencyToWavelength(double frequency);
// 0 for a channel of 0, else 255 x (channel x intensity)^0.8 rounded.
int32_t colorChannelToByte(double channel, double intensity);

} // namespace WavelengthColors
