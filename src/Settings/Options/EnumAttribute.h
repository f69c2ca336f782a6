#pragma once

#include "Core/Xml/XmlElement.h"

namespace Options {

// Reads an enumerated attribute: a value in [low, high] is taken, an empty
// or out-of-range value gives fallback, and an absent attribute keeps the
// field while the merge flag is set and gives fallback otherwise.
void readEnumAttribute(int& field, const XmlAttribute& attribute, int low, int high, int fallback);

} // namespace Options
