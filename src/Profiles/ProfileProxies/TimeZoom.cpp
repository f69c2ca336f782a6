/*
 * Converts between a time range in seconds and a frame range around the playback cursor. Reading
 * needs an active session for the frame length; writing and the summary share one helper, so they
 * report the same range.
 */
#include "Profiles/ProfileProxies/TimeZoom.h"

#include "Profiles/ProfileEngineAccess.h"

#include <QString>

#include <cmath>

namespace {

// Without a session the range is 1.0, which the summary shows as "1.0s".
double writtenRange(const ProfileEngineAccess& engine)
{
    return engine.hasActiveSession() ? engine.visibleTimeRangeSeconds() : 1.0;
}

} // namespace

namespace ProfileProxies {

TimeZoom::TimeZoom(ProfileEngineAccess& bound)
    : m_bound(&bound)
{
}

TimeZoom::~TimeZoom() = default;

void TimeZoom::readFromElement(const XmlElement& element)
{
    double seconds = 0.0;
    getAttributeDouble(seconds, element.attribute("desiredTimeRange"));
    const double secondsPerFrame = m_bound->hasActiveSession() ? m_bound->secondsPerFrame() : 0.0;
    // A frame length of 0 would give no finite frame count.
    if (seconds > 0.0 && secondsPerFrame > 0.0) {
        const double frames = std::round(seconds / secondsPerFrame);
        // Larger values do not fit an int, and casting them would be undefined.
        if (frames <= 2147483647.0) {
            const int adjusted = m_bound->adjustVisibleFrameCount(static_cast<int>(frames));
            // With 200 adjusted frames and the cursor at 500, the range is 400 to 600; 201 frames
            // give the same range.
            const int half = adjusted / 2;
            const int cursor = m_bound->playbackCursorFrame();
            m_bound->fitFrameRange(cursor - half, cursor + half);
        }
    }
    m_bound->updateViews();
}

void TimeZoom::writeToElement(XmlElement& element) const
{
    setAttributeDouble(element.getOrCreateAttribute("desiredTimeRange"), writtenRange(*m_bound));
}

std::string TimeZoom::valueSummary() const
{
    return QString::number(writtenRange(*m_bound), 'f', 1).toStdString() + "s";
}

} // namespace ProfileProxies
