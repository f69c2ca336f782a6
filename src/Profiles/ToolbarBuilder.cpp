/*
 * Gives the interface its virtual destructor, so an implementation can be deleted through it.
 */
#include "Profiles/ToolbarBuilder.h"

ToolbarBuilder::~ToolbarBuilder() = default;
