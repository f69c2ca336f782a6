#pragma once

// What the graph window needs of the engine besides the render lock: whether
// a document is active, the count of running file operations, the engine
// tick and the main option set. The engine installs its implementation at
// start-up; until then a built-in one without sessions serves.
//
// Threads: hasActiveSession is read on the render thread while the main
// thread is blocked; the rest on the main thread.

#include "Settings/Options/OptionAttributes.h"

#include <atomic>

class RhiGraphEngine {
public:
    virtual ~RhiGraphEngine() = default;
    virtual bool hasActiveSession() const = 0;
    virtual void beginFileOperation() = 0;
    virtual void endFileOperation() = 0;
    virtual void tick() = 0;
    virtual const Options::OptionAttributes& mainOptions() = 0;

    static RhiGraphEngine& instance();
    // nullptr puts the built-in engine back.
    static void install(RhiGraphEngine* engine);
};

// The built-in engine: no session, a plain operation count.
class RhiLocalGraphEngine : public RhiGraphEngine {
public:
    bool hasActiveSession() const override { return m_active.load(); }
    void beginFileOperation() override { ++m_fileOperations; }
    void endFileOperation() override { --m_fileOperations; }
    void tick() override { ++m_ticks; }
    const Options::OptionAttributes& mainOptions() override { return m_options; }
    void setActiveSession(bool on) { m_active.store(on); }
    int fileOperations() const { return m_fileOperations; }
    int ticks() const { return m_ticks; }

private:
    std::atomic<bool> m_active { false };
    int m_fileOperations = 0;
    int m_ticks = 0;
    Options::OptionAttributes m_options;
};
