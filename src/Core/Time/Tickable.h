#pragma once

// Work done in small steps: each tick does one step and tells whether more are wanted. Owners
// delete the concrete object; the interface is never deleted through.
class Tickable {
public:
    // True: tick again; false: done.
    virtual bool tick() = 0;

protected:
    Tickable() = default;
    Tickable(const Tickable&) = default;
    Tickable& operator=(const Tickable&) = default;
    ~Tickable() = default;
};
