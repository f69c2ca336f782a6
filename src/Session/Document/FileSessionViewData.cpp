/*
 * Keeps one window's state and passes hover-cursor moves between its listeners. The constructor
 * takes the next id from a shared counter and makes sure that a time line exists, which the column
 * calculation then reads for its frame duration. Listeners are held as plain pointers in two
 * lists, so they have to be removed before they are destroyed; only the first list hears
 * broadcasts.
 */
#include "Session/Document/FileSessionViewData.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "Session/Document/PlainWindowTimeLine.h"
#include "Session/Views/UICursorListener.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

uint32_t nextWindowId = 0;

void addOnce(std::vector<UICursorListener*>& list, UICursorListener* listener)
{
    if (listener && std::find(list.begin(), list.end(), listener) == list.end())
        list.push_back(listener);
}

void removeFirst(std::vector<UICursorListener*>& list, UICursorListener* listener)
{
    const auto found = std::find(list.begin(), list.end(), listener);
    if (found != list.end())
        list.erase(found);
}

} // namespace

FileSessionViewData::FileSessionViewData(SessionHandle& owner, std::unique_ptr<WindowTimeLine> timeLine)
    : m_owner(owner)
    , m_timeLine(timeLine ? std::move(timeLine) : std::make_unique<PlainWindowTimeLine>())
    , m_timeAnimation(owner)
    , m_windowId(nextWindowId++)
{
}

FileSessionViewData::~FileSessionViewData() = default;

void FileSessionViewData::addUICursorListener(UICursorListener* listener)
{
    addOnce(m_cursorListeners, listener);
}

void FileSessionViewData::removeUICursorListener(UICursorListener* listener)
{
    removeFirst(m_cursorListeners, listener);
}

void FileSessionViewData::addUICursorListener2(UICursorListener* listener)
{
    addOnce(m_cursorListeners2, listener);
}

void FileSessionViewData::removeUICursorListener2(UICursorListener* listener)
{
    removeFirst(m_cursorListeners2, listener);
}

void FileSessionViewData::broadcastUICursor(
    const UICursorListener* sender, int a, double x, int b, double y) const
{
    // A copy, so that a listener may remove itself while it hears the broadcast.
    const std::vector<UICursorListener*> listeners = m_cursorListeners;
    // A listener removed by another one during the broadcast is still called from the copy, so it
    // must stay alive until the loop ends.
    for (UICursorListener* listener : listeners) {
        if (listener != sender)
            listener->uiCursorChanged(a, x, b, y);
    }
}

int32_t FileSessionViewData::spectrogramColumnOf(int32_t frame) const
{
    const double secondsPerFrame = m_timeLine->secondsPerFrame();
    // Written as a negation so that a NaN duration is refused as well.
    if (spectrogramFramesPerColumn <= 0 || !(secondsPerFrame > 0.0))
        return 0;
    const double first = std::round(spectrogramStartSec / secondsPerFrame);
    // At 0.001 s per frame, a start of 2 s and 100 frames per column, frame 2550 gives (2550 -
    // 2000) / 100 = 5.5, rounded to column 6. Frames before the start give negative columns.
    const double column = std::round((double(frame) - first) / spectrogramFramesPerColumn);
    return static_cast<int32_t>(std::clamp(column, -1e9, 1e9));
}

void FileSessionViewData::stopUpdateThreads()
{
    if (m_updateManagers)
        m_updateManagers->stopUpdateThreads();
}
