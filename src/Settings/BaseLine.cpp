/*
 * Defines the destructor in this one translation unit.
 */
#include "Settings/BaseLine.h"

BaseLine::~BaseLine() = default;
