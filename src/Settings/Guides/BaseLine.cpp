/*
 * Holds the out-of-line definition of the virtual destructor of BaseLine.
 */
#include "Settings/Guides/BaseLine.h"

BaseLine::~BaseLine() = default;
