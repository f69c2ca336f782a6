#pragma once

#include "Core/Xml/XmlElement.h"

namespace Options {

// Attribute rules of the generator records: a present flag is true only for
// "true" (the empty text reads as false); an absent one leaves the field.
void readGeneratorFlag(bool& field, const XmlAttribute& attribute);
// An enumeration of count values: absent gives fallback (the field stays
// while merging), empty or out of 0..count-1 gives fallback.
void readGeneratorEnum(int& field, const XmlAttribute& attribute, int count, int fallback);
// A number read as usual and then held within low..high, so that a hostile
// file cannot ask the generator for unbounded work.
void readClampedInt(int& field, const XmlAttribute& attribute, int low, int high);
void readClampedDouble(double& field, const XmlAttribute& attribute, double low, double high);
// A lacunarity: values above 1 within 1.001..1000 (closer to 1 the partials
// or noise octaves below Nyquist grow without bound); 1 and below stay.
void readLacunarity(double& field, const XmlAttribute& attribute);

} // namespace Options
