#include "Audio/Devices/PulseClientConfig.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const configVariable = "PULSE_CLIENTCONFIG";

fs::path environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

// The file libpulse reads its client settings from, as it chooses it.
fs::path userSettingsFile()
{
    if (fs::path named = environmentPath(configVariable); !named.empty())
        return named;
    std::vector<fs::path> candidates;
    if (fs::path config = environmentPath("XDG_CONFIG_HOME"); !config.empty())
        candidates.push_back(config / "pulse/client.conf");
    if (fs::path home = environmentPath("HOME"); !home.empty()) {
        candidates.push_back(home / ".config/pulse/client.conf");
        candidates.push_back(home / ".pulse/client.conf");
    }
    candidates.emplace_back("/etc/pulse/client.conf");
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate, ec))
            return candidate;
    return {};
}

void append(std::ostringstream& out, const fs::path& file)
{
    std::ifstream in(file);
    if (!in)
        return;
    // Read whole first: streaming an empty file's buffer would set out's failbit.
    std::ostringstream text;
    text << in.rdbuf();
    out << "# " << file.string() << '\n' << text.str() << '\n';
}

} // namespace

namespace PulseClientConfig {

fs::path install(const fs::path& folder)
{
    if (folder.empty())
        return {};
    const fs::path file = folder / "tonaspect-video-pulse-client.conf";
    // An instance started with the variable already naming ours reuses the settings made.
    std::error_code ec;
    if (environmentPath(configVariable) == file && fs::is_regular_file(file, ec))
        return file;
    std::ostringstream settings;
    if (const fs::path user = userSettingsFile(); !user.empty()) {
        append(settings, user);
        std::vector<fs::path> parts;
        for (const auto& entry : fs::directory_iterator(fs::path(user.string() + ".d"), ec))
            if (entry.path().extension() == ".conf")
                parts.push_back(entry.path());
        std::sort(parts.begin(), parts.end());
        for (const fs::path& part : parts)
            append(settings, part);
    }
    // Last, so that these win over the user's.
    settings << "enable-shm = no\nenable-memfd = no\n";

    // Written beside and renamed, so that a second instance never reads half a file.
    const fs::path partial = folder / ("tonaspect-video-pulse-client.conf." + std::to_string(getpid()));
    {
        std::ofstream out(partial, std::ios::trunc);
        out << settings.str();
        if (!out.flush()) {
            fs::remove(partial, ec);
            return {};
        }
    }
    fs::rename(partial, file, ec);
    if (ec) {
        fs::remove(partial, ec);
        return {};
    }
    setenv(configVariable, file.c_str(), 1);
    return file;
}

fs::path installForThisUser()
{
    return install(environmentPath("XDG_RUNTIME_DIR"));
}

} // namespace PulseClientConfig
