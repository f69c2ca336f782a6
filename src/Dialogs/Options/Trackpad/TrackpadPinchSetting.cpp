/*
 * Tells whether pinching is on in the system, judging by values from an installed reader.
 */
#include "Dialogs/Options/Trackpad/TrackpadPinchSetting.h"

namespace TrackpadPinchSetting {
namespace {

Reader& reader()
{
    static Reader installed;
    return installed;
}

bool isOn(const Value& value)
{
    switch (value.kind) {
    case Value::Number:
        return value.number != 0;
    case Value::Boolean:
        return value.boolean;
    case Value::Other:
        break;
    }
    return true;
}

} // namespace

void installReader(Reader installed)
{
    reader() = std::move(installed);
}

// One value that is on suffices, and absent ones are skipped: absent and 0 give false, while all
// absent, or no reader, gives true.
bool isPinchEnabled()
{
    if (!reader())
        return true;
    bool found = false;
    for (const std::optional<Value>& value : reader()()) {
        if (!value)
            continue;
        found = true;
        if (isOn(*value))
            return true;
    }
    return !found;
}

} // namespace TrackpadPinchSetting
