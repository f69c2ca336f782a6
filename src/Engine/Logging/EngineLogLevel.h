#pragma once

// The engine's application of the log level: the option "logLevel3", read from the settings or
// chosen on the Advanced page, becomes the log's level, and what follows the level (FFmpeg's own
// verbosity, which the video layer forwards into the log) is told at once. The video layer, above
// the engine, installs its follower at start-up.
//
// Threads: main thread.
namespace EngineLogLevel {

// Sets the log's level (clamped to 0..8) and runs the follower.
void apply(int level);
// What runs after each change of the level; replaces the one installed before.
void setFollower(void (*follower)());

} // namespace EngineLogLevel
