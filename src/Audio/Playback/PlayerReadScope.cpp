/*
 * Counts live scopes per thread, so an inner scope's end leaves the mark set.
 */
#include "Audio/Playback/PlayerReadScope.h"

namespace {

thread_local int t_depth = 0;

} // namespace

PlayerReadScope::PlayerReadScope()
{
    ++t_depth;
}

PlayerReadScope::~PlayerReadScope()
{
    --t_depth;
}

bool PlayerReadScope::active()
{
    return t_depth > 0;
}
