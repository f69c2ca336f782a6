/*
 * Loads a PulseAudio null sink through pactl and steers this process to it by environment
 * variables. The module index that pactl prints decides everything later: whether the variables
 * are set, and what the destructor unloads.
 */
#include "TestSupport/PrivateNullSink.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace TestSupport {

PrivateNullSink::PrivateNullSink(const std::string& prefix, bool recordMonitor)
    : m_name(prefix + std::to_string(getpid()))
{
    // The name is ours (prefix and process id), so it is safe in a command line.
    const std::string command = "pactl load-module module-null-sink rate=48000 sink_name=" + m_name
        + " sink_properties=device.description=" + m_name;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[64] = {};
        // A printed "23" becomes 23; with no output m_module stays 0, so the environment is left
        // alone.
        if (fgets(line, sizeof line, pipe))
            m_module = std::atoi(line);
        pclose(pipe);
    }
    if (m_module <= 0)
        return;
    setenv("PULSE_SINK", m_name.c_str(), 1);
    if (recordMonitor)
        setenv("PULSE_SOURCE", monitorName().c_str(), 1);
}

PrivateNullSink::~PrivateNullSink()
{
    unsetenv("PULSE_SINK");
    unsetenv("PULSE_SOURCE");
    if (m_module > 0)
        std::system(("pactl unload-module " + std::to_string(m_module) + " >/dev/null 2>&1").c_str());
}

} // namespace TestSupport
