/*
 * Corrects the sizes of a sampled colour gradient and applies a gamma to samples that already
 * exist. Changing a size leaves the samples alone, whereas gamma rewrites them in place, so gamma
 * has to follow a fill and come before alpha is written.
 */
#include "Settings/Colors/ColorGradientTable.h"

#include "Core/Log/Logger.h"
#include "Settings/Colors/ColorWords.h"

#include <QString>

#include <cmath>

ColorGradientTable::ColorGradientTable(int numTableEntries_, int numFadeoutEntries_)
    : numTableEntries(numTableEntries_)
    , numFadeoutEntries(numFadeoutEntries_)
{
}

ColorGradientTable::~ColorGradientTable() = default;

void ColorGradientTable::setNumEntries(int tableEntries, int fadeoutEntries)
{
    if (tableEntries < 0) {
        logErrorQString(
            QStringLiteral("ColorGradientTable::setNumEntries: Invalid numTableEntries (%1), setting to 0")
                .arg(tableEntries));
        tableEntries = 0;
    } else if (tableEntries > maxEntries) {
        logErrorQString(QStringLiteral(
            "ColorGradientTable::setNumEntries: numTableEntries too large (%1), clamping to 100000")
                            .arg(tableEntries));
        tableEntries = maxEntries;
    }
    if (fadeoutEntries < 0) {
        logErrorQString(
            QStringLiteral("ColorGradientTable::setNumEntries: Invalid numFadeoutEntries (%1), setting to 0")
                .arg(fadeoutEntries));
        fadeoutEntries = 0;
    }
    // Compared after the table size has been corrected, so the fade cannot outgrow the final
    // table: 200000 and 150000 end as 100000 and 100000.
    if (fadeoutEntries > tableEntries) {
        logErrorQString(QStringLiteral(
            "ColorGradientTable::setNumEntries: numFadeoutEntries (%1) > numTableEntries (%2), clamping")
                            .arg(fadeoutEntries)
                            .arg(tableEntries));
        fadeoutEntries = tableEntries;
    }
    numTableEntries = tableEntries;
    numFadeoutEntries = fadeoutEntries;
}

void ColorGradientTable::applyGamma(double gamma)
{
    for (uint32_t& entry : entries) {
        uint32_t word = 0;
        // Channel values 0 and 1 are fixed points of the power for a positive gamma; a gamma above
        // 1 darkens those between. Stopping before shift 24 leaves alpha out.
        for (int shift = 0; shift < 24; shift += 8)
            word |= channelToByte(std::pow(double((entry >> shift) & 255) / 255.0, gamma)) << shift;
        entry = word;
    }
}
