/*
 * Keeps a table with one RtAudio object for each interface number and shares it among callers.
 * share creates the object at the first request for a number, and clear drops the table's
 * references. The other functions translate interface numbers into RtAudio's APIs and names, and
 * its errors into log text.
 */
#include "Audio/Devices/RtAudioInstances.h"

#include "Core/Log/Logger.h"

#include <map>
#include <mutex>

namespace {

struct Table {
    std::mutex mutex;
    std::map<int, std::shared_ptr<RtAudio>> instances;
};

Table& table()
{
    // Built at the first call, which C++ makes thread-safe, so the table does not depend on the
    // order in which static objects are initialised.
    static Table instance;
    return instance;
}

} // namespace

namespace RtAudioInstances {

RtAudio::Api apiOf(int interfaceNumber)
{
    switch (interfaceNumber) {
    case 1:
#ifdef __APPLE__
        return RtAudio::MACOSX_CORE;
#else
        return RtAudio::LINUX_PULSE;
#endif
    case 6:
        return RtAudio::WINDOWS_ASIO;
    case 7:
        return RtAudio::WINDOWS_WASAPI;
    case 8:
        return RtAudio::WINDOWS_DS;
    default:
        // Leaves the choice of API to RtAudio.
        return RtAudio::UNSPECIFIED;
    }
}

QString interfaceName(int interfaceNumber)
{
    return QString::fromStdString(RtAudio::getApiDisplayName(apiOf(interfaceNumber)));
}

bool share(std::shared_ptr<RtAudio>& place, int interfaceNumber)
{
    const RtAudio::Api api = apiOf(interfaceNumber);
    // A place that already runs the wanted API keeps its object, without a lock or a look at the
    // table.
    if (place && place->getCurrentApi() == api)
        return false;
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // A new number gets a null entry here, which marks the first use. The lock is held through the
    // creation, so two threads cannot each build an object for the same number.
    std::shared_ptr<RtAudio>& entry = t.instances[interfaceNumber];
    const bool created = !entry;
    if (created) {
        entry = std::make_shared<RtAudio>(api);
        entry->showWarnings(false);
    }
    place = entry;
    // False covers both a kept object and one found in the table.
    return created;
}

void clear()
{
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // Objects still held in some caller's place live on until that reference goes; a later share
    // into an empty place builds a new one.
    t.instances.clear();
}

const char* errorTypeName(RtAudioError::Type type)
{
    switch (type) {
    case RtAudioError::WARNING:
    case RtAudioError::DEBUG_WARNING:
        return "WARNING";
    case RtAudioError::UNSPECIFIED:
        return "UNKNOWN_ERROR";
    case RtAudioError::NO_DEVICES_FOUND:
        return "NO_DEVICES_FOUND";
    case RtAudioError::INVALID_DEVICE:
        return "INVALID_DEVICE";
    case RtAudioError::MEMORY_ERROR:
        return "MEMORY_ERROR";
    case RtAudioError::INVALID_PARAMETER:
        return "INVALID_PARAMETER";
    case RtAudioError::INVALID_USE:
        return "INVALID_USE";
    case RtAudioError::DRIVER_ERROR:
        return "DRIVER_ERROR";
    case RtAudioError::SYSTEM_ERROR:
        return "SYSTEM_ERROR";
    case RtAudioError::THREAD_ERROR:
        return "THREAD_ERROR";
    }
    return "UNKNOWN_ERROR";
}

void logError(RtAudioError::Type type, const std::string& message)
{
    Logger::logf(Logger::Error, "RtAudioRecorder Error %s: %s", errorTypeName(type), message.c_str());
}

} // namespace RtAudioInstances
