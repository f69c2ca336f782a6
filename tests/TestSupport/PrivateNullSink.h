#pragma once

#include <string>

namespace TestSupport {

// A PulseAudio null sink of one test process alone, made that process's
// default output through PULSE_SINK (and, when asked, its monitor the default
// input through PULSE_SOURCE), so that audio tests running side by side on
// the test daemon never hear each other. Unloaded, and the variables cleared,
// when the object goes. Set it up before the audio library opens streams.
class PrivateNullSink {
public:
    explicit PrivateNullSink(const std::string& prefix, bool recordMonitor = false);
    ~PrivateNullSink();
    PrivateNullSink(const PrivateNullSink&) = delete;
    PrivateNullSink& operator=(const PrivateNullSink&) = delete;

    bool ok() const { return m_module > 0; }
    const std::string& name() const { return m_name; }
    std::string monitorName() const { return m_name + ".monitor"; }

private:
    std::string m_name;
    int m_module = 0;
};

} // namespace TestSupport
