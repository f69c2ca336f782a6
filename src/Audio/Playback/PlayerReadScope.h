#pragma once

// While one lives, the reads made on its thread are a player's: sources that a player and views
// or analysis read at once let them go first (StreamFilterCache). Scopes nest.
// Threads: each thread has its own mark; a scope is made and destroyed on one thread.
class PlayerReadScope {
public:
    PlayerReadScope();
    ~PlayerReadScope();
    PlayerReadScope(const PlayerReadScope&) = delete;
    PlayerReadScope& operator=(const PlayerReadScope&) = delete;

    // Whether this thread reads for a player now.
    static bool active();
};
