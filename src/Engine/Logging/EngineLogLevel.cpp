/*
 * Clamps and stores the log level, then calls the one installed follower, if there is one.
 */
#include "Engine/Logging/EngineLogLevel.h"

#include "Core/Installation/InstallationPoint.h"
#include "Core/Log/Logger.h"

#include <algorithm>

namespace EngineLogLevel {

namespace {
void (*s_follower)() = nullptr;
const InstallationPoint installationPoint("EngineLogLevel follower", [] { return s_follower != nullptr; });
}

void apply(int level)
{
    // Set before the follower runs, so that it can read the new level; 9 becomes 8.
    Logger::getInstance()->level = std::clamp(level, 0, 8);
    if (s_follower)
        s_follower();
}

void setFollower(void (*follower)())
{
    s_follower = follower;
}

} // namespace EngineLogLevel
