#pragma once

#include <filesystem>

// The client settings of this process's PulseAudio connections: the user's own, with shared
// memory off. When a server dies, libpulse tears its connection down on the mainloop thread with
// the mainloop's lock held and waits there until every block of shared memory that a stream
// holds has been let go; a recording stream (RtAudio's, or the ALSA plug-in's that PortAudio
// reads) holds the block it has partly read and waits for that same lock to let it go, so the
// stream, and then the thread that stops it, hang for good. Without shared memory the audio
// comes over the socket and no block is held. libpulse reads the settings at each new
// connection from the file that PULSE_CLIENTCONFIG names.
// Threads: install runs at the start of the process, before any other thread (it sets an
// environment variable).
namespace PulseClientConfig {

// Writes the settings to a file in folder and points PULSE_CLIENTCONFIG at it. The user's
// settings are the ones libpulse would read: the file PULSE_CLIENTCONFIG names, else the user's
// client.conf, else the system's, each with the .conf files of its ".d" folder. Returns the file
// written, or an empty path (and changes nothing) when folder is empty or cannot be written.
std::filesystem::path install(const std::filesystem::path& folder);

// install() into the user's runtime folder (XDG_RUNTIME_DIR), where the sound server's own
// socket lives; nothing without one.
std::filesystem::path installForThisUser();

} // namespace PulseClientConfig
