/*
 * Carries a document's view between a live window, this value and an XML element. Capturing
 * multiplies frames by the time line's seconds per frame, and applying divides by the value the
 * window has at that moment, so the state itself holds no frame numbers. The seven times travel as
 * a group: reading and writing walk them in the order of timeNames, and the entries in views hold
 * little else. Reading resets each field first, which is why writing may leave out values that
 * equal the defaults.
 */
#include "Session/ViewState/FileViewState.h"

#include "Analysis/Updates/TimeRulerEventManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Xml/XmlAttributes.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

// An absolute margin, used for seconds, zoom and centre alike. It absorbs rounding but stays far
// below one frame: at 48000 frames per second a frame lasts about 0.00002 s.
constexpr double tolerance = 1e-9;

// Half away from zero, truncated to 32 bits.
int32_t toFrame(double seconds, double secondsPerFrame)
{
    // Written as a negation so that NaN is caught along with zero and negative scales; all of them
    // give frame 0.
    if (!(secondsPerFrame > 0.0))
        return 0;
    const double q = seconds / secondsPerFrame;
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined. For example 2.5 becomes 3.0 and then 3, while -2.5 becomes -3.0 and then -3.
    return static_cast<int32_t>(std::clamp(q < 0.0 ? q - 0.5 : q + 0.5, -2147483648.0, 2147483647.0));
}

// NaN on either side compares as different, so a view that holds one does not equal even itself.
bool near(double a, double b)
{
    return std::fabs(a - b) <= tolerance;
}

// The index ties each name to the field arrays in readTimes and writeTimes. All three must keep
// the same order, or values end up under the wrong attribute.
const char* const timeNames[] = { "spectrogramStartSec", "spectrogramEndSec", "timelineStartSec",
    "timelineEndSec", "playbackSec", "selectionStartSec", "selectionEndSec" };

} // namespace

// A rate below 1 gives 0, which avoids the division and which matchesLength takes as unknown. The
// rate is cut to a whole number first: end frame 96000 at 48000 gives 2.0 s.
double FileViewState::fileLengthSec(const SessionHandle& window)
{
    const FileManager& store = window.constFileManager();
    const int rate = static_cast<int>(store.getSampleRate());
    if (rate < 1)
        return 0.0;
    return static_cast<double>(store.getEndFrame()) / static_cast<unsigned>(rate);
}

// Leaves views, tiling and pane as they are, since one window can't tell them; the caller has to
// fill them in.
void FileViewState::captureFromWindow(const SessionHandle& window)
{
    const FileSessionViewData& data = window.viewData();
    const WindowTimeLine& time = data.timeLine();
    spectrogramStartSec = data.spectrogramStartSec;
    spectrogramEndSec = data.spectrogramEndSec;
    const double spf = time.secondsPerFrame();
    timelineStartSec = time.viewRange().start * spf;
    timelineEndSec = time.viewRange().end * spf;
    playbackSec = time.playbackCursorFrame() * spf;
    selectionStartSec = time.selection().start * spf;
    selectionEndSec = time.selection().end * spf;
    const FileSessionImplementation& document = window.document();
    videoZoom = document.videoFraming().zoom;
    videoCenterX = document.videoFraming().centerX;
    videoCenterY = document.videoFraming().centerY;
    // A value beyond 360 degrees either way, or NaN, means that the document has no rotation of
    // its own.
    hasRotation = std::fabs(document.videoRotationValue()) <= 360.0;
    rotation = hasRotation ? document.videoRotationValue() : 0.0;
    // Three states in one number: negative is unset, 0 is set but not mirrored, above 0 is
    // mirrored.
    hasMirror = document.videoMirrorValue() >= 0;
    mirror = document.videoMirrorValue() > 0;
    lengthSec = fileLengthSec(window);
    capturedAt = QDateTime::currentMSecsSinceEpoch();
}

// The two flags are independent bits, so 3 applies both parts. Video goes first because the method
// returns early when times are not wanted.
void FileViewState::applyToWindow(SessionHandle& window, int flags) const
{
    FileSessionImplementation& document = window.document();
    if (flags & ApplyVideo) {
        document.setVideoFraming({ videoZoom, videoCenterX, videoCenterY }, true);
        document.setVideoOrientation(hasRotation, rotation, hasMirror, mirror, true);
    }
    if (!(flags & ApplyTimes))
        return;
    FileSessionViewData& data = window.viewData();
    WindowTimeLine& time = data.timeLine();
    const double length = fileLengthSec(window);
    const double spf = time.secondsPerFrame();

    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With a length of 0 the cursor goes to frame 0.
    const int32_t cursor = toFrame(std::clamp(playbackSec, 0.0, std::max(length, 0.0)), spf);
    time.setPlaybackCursor(cursor, false);
    data.playbackFrame = cursor;
    // An empty or reversed range, or one that starts at or past the end, leaves the current view
    // alone. In a 10 s file, 8 to 12 s is applied with its end as stored, while 10 to 12 s is
    // skipped.
    if (timelineEndSec > timelineStartSec && timelineStartSec < length)
        time.setViewRange(
            FrameRange(toFrame(std::max(timelineStartSec, 0.0), spf), toFrame(timelineEndSec, spf)));
    // Empty: the spectrogram follows the time line.
    FrameRange spectrogramFrames;
    if (spectrogramEndSec > spectrogramStartSec && spectrogramStartSec < length) {
        const double start = std::max(spectrogramStartSec, 0.0);
        // A range as shown before stays as the time line lays it out (a caller that changes only
        // other fields passes it back as it was).
        if (!near(start, data.spectrogramStartSec) || !near(spectrogramEndSec, data.spectrogramEndSec))
            spectrogramFrames = FrameRange(toFrame(start, spf), toFrame(spectrogramEndSec, spf));
        data.spectrogramStartSec = start;
        data.spectrogramEndSec = spectrogramEndSec;
    }
    if (data.showSpectrogramFrames)
        data.showSpectrogramFrames(spectrogramFrames);
    // A selection wholly past the end collapses to two equal ends: 12 to 14 s in a 10 s file
    // becomes 10 to 10, which leads to the clearing branches below.
    const FrameRange selection(toFrame(std::clamp(selectionStartSec, 0.0, std::max(length, 0.0)), spf),
        toFrame(std::clamp(selectionEndSec, 0.0, std::max(length, 0.0)), spf));
    AppEngine& engine = document.engine();
    // The active window's selection goes through the engine. Another window is set directly, so
    // its listeners have to be notified here. Nothing is sent when the selection was empty and
    // stays empty.
    if (engine.getActiveSession() == &window) {
        if (!selection.isEmpty())
            engine.setSelection(selection, true);
        else if (!window.selection().isEmpty())
            engine.clearSelection(true);
    } else if (!selection.isEmpty() || !window.selection().isEmpty()) {
        window.setSelection(selection);
        if (TimeRulerEventManager* events = data.updateManagers())
            events->notifyFreqViewRangeListeners();
    }
    engine.updateViews();
    // An inactive window's video shows a still frame of its own, which follows no cursor.
    if (engine.getActiveSession() != &window && data.resyncVideo)
        data.resyncVideo();
}

void FileViewState::copyTimes(const FileViewState& other)
{
    spectrogramStartSec = other.spectrogramStartSec;
    spectrogramEndSec = other.spectrogramEndSec;
    timelineStartSec = other.timelineStartSec;
    timelineEndSec = other.timelineEndSec;
    playbackSec = other.playbackSec;
    selectionStartSec = other.selectionStartSec;
    selectionEndSec = other.selectionEndSec;
}

// Video settings, length, tiling and nested views keep their defaults, so an entry has the same
// shape as one that readFromElement builds from a "View" child.
FileViewState FileViewState::asChildView() const
{
    FileViewState child;
    child.capturedAt = capturedAt;
    child.copyTimes(*this);
    child.pane = pane;
    return child;
}

namespace {

// Includes the pane, so moving a window to another pane counts as a change of view.
bool sameTimes(const FileViewState& a, const FileViewState& b)
{
    return near(a.spectrogramStartSec, b.spectrogramStartSec)
        && near(a.spectrogramEndSec, b.spectrogramEndSec) && near(a.timelineStartSec, b.timelineStartSec)
        && near(a.timelineEndSec, b.timelineEndSec) && near(a.playbackSec, b.playbackSec)
        && near(a.selectionStartSec, b.selectionStartSec) && near(a.selectionEndSec, b.selectionEndSec)
        && a.pane == b.pane;
}

} // namespace

bool FileViewState::sameView(const FileViewState& other) const
{
    // The sizes must agree before the loop, which uses one index for both lists.
    if (views.size() != other.views.size() || tiling != other.tiling)
        return false;
    for (size_t i = 0; i < views.size(); ++i) {
        if (!sameTimes(views[i], other.views[i]))
            return false;
    }
    // Rotation and mirror values count only when set, so a leftover value behind a false flag
    // makes no difference. Unlike the other numbers, rotation is compared exactly.
    return sameTimes(*this, other) && near(videoZoom, other.videoZoom)
        && near(videoCenterX, other.videoCenterX) && near(videoCenterY, other.videoCenterY)
        && hasRotation == other.hasRotation && (!hasRotation || rotation == other.rotation)
        && hasMirror == other.hasMirror && (!hasMirror || mirror == other.mirror)
        && near(lengthSec, other.lengthSec);
}

// With a stored 10.0 s, 10.0005 s matches and 10.002 s does not.
bool FileViewState::matchesLength(double lengthSeconds) const
{
    return lengthSec <= 0.0 || std::fabs(lengthSec - lengthSeconds) <= 0.001;
}

void FileViewState::readTimes(const XmlElement& element)
{
    double* const fields[] = { &spectrogramStartSec, &spectrogramEndSec, &timelineStartSec, &timelineEndSec,
        &playbackSec, &selectionStartSec, &selectionEndSec };
    // Zeroing first keeps an old value from surviving a missing attribute. A range left at 0 to 0
    // is then skipped by applyToWindow.
    for (size_t i = 0; i < std::size(fields); ++i) {
        *fields[i] = 0.0;
        getAttributeDouble(*fields[i], element.attribute(timeNames[i]));
    }
}

void FileViewState::writeTimes(XmlElement& element) const
{
    const double fields[] = { spectrogramStartSec, spectrogramEndSec, timelineStartSec, timelineEndSec,
        playbackSec, selectionStartSec, selectionEndSec };
    for (size_t i = 0; i < std::size(fields); ++i)
        setAttributeDouble(element.getOrCreateAttribute(timeNames[i]), fields[i]);
}

void FileViewState::readFromElement(const XmlElement& element)
{
    capturedAt = 0;
    getAttributeLongLong(capturedAt, element.attribute("capturedAt"));
    readTimes(element);
    videoZoom = 1.0;
    videoCenterX = videoCenterY = 0.5;
    lengthSec = 0.0;
    getAttributeDouble(videoZoom, element.attribute("videoZoom"));
    getAttributeDouble(videoCenterX, element.attribute("videoCenterX"));
    getAttributeDouble(videoCenterY, element.attribute("videoCenterY"));
    getAttributeDouble(lengthSec, element.attribute("lengthSec"));
    // Only a positive length is known (and written); anything else reads as unknown.
    if (!(lengthSec > 0.0))
        lengthSec = 0.0;

    hasRotation = false;
    rotation = 0.0;
    // A missing attribute and one out of range both end as no rotation, by the same limit as in
    // captureFromWindow.
    if (const XmlAttribute attribute = element.attribute("videoRotation")) {
        double value = 0.0;
        getAttributeDouble(value, attribute);
        if (std::fabs(value) <= 360.0) {
            hasRotation = true;
            rotation = value;
        }
    }
    const XmlAttribute mirrorAttribute = element.attribute("videoMirror");
    // The presence of the attribute alone sets hasMirror; any text other than "true" then reads as
    // not mirrored.
    hasMirror = !mirrorAttribute.isNull();
    mirror = hasMirror && mirrorAttribute.value() == "true";

    views.clear();
    tiling = 0;
    pane = -1;
    const std::string tilingText = element.attribute("tiling").value();
    if (tilingText == "horizontal")
        tiling = 1;
    else if (tilingText == "vertical")
        tiling = 2;
    getAttributeInt(pane, element.attribute("pane"));

    std::vector<std::pair<int, FileViewState>> entries;
    // Children go through readTimes rather than this method, so views nested deeper are not
    // followed. They take the parent's capture time, as writeToElement stores none for them.
    for (const XmlElement& child : element.children("View")) {
        FileViewState entry;
        entry.readTimes(child);
        entry.capturedAt = capturedAt;
        getAttributeInt(entry.pane, child.attribute("pane"));
        int key = 0;
        getAttributeInt(key, child.attribute("viewIndex"));
        entries.emplace_back(key, std::move(entry));
    }
    // Entries with equal indexes keep their file order, and one without an index sorts as 0.
    // Indexes 3, 2, 2 give the two 2s in file order, then the 3. The numbers are then dropped.
    std::stable_sort(
        entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : entries)
        views.push_back(std::move(entry.second));
    // Panes count only with a split: untiled entries carry none, as they are written.
    if (tiling == 0 || views.empty()) {
        tiling = 0;
        pane = -1;
        for (FileViewState& entry : views)
            entry.pane = -1;
    }
}

void FileViewState::writeToElement(XmlElement& element) const
{
    setAttributeLongLong(element.getOrCreateAttribute("capturedAt"), capturedAt);
    writeTimes(element);
    if (lengthSec > 0.0)
        setAttributeDouble(element.getOrCreateAttribute("lengthSec"), lengthSec);
    // The three framing values are written together as soon as one differs from its default.
    if (videoZoom != 1.0 || videoCenterX != 0.5 || videoCenterY != 0.5) {
        setAttributeDouble(element.getOrCreateAttribute("videoZoom"), videoZoom);
        setAttributeDouble(element.getOrCreateAttribute("videoCenterX"), videoCenterX);
        setAttributeDouble(element.getOrCreateAttribute("videoCenterY"), videoCenterY);
    }
    if (hasRotation)
        setAttributeDouble(element.getOrCreateAttribute("videoRotation"), rotation);
    if (hasMirror)
        setAttributeBool(element.getOrCreateAttribute("videoMirror"), mirror);
    const bool tiled = tiling != 0 && !views.empty();
    if (tiled) {
        // A mode other than 1 or 2 is written as "none", which reads back as 0 and clears the
        // panes.
        element.setAttribute("tiling", tiling == 1 ? "horizontal" : tiling == 2 ? "vertical" : "none");
        setAttributeInt(element.getOrCreateAttribute("pane"), pane);
    }
    // Entries are numbered afresh from 2 in list order, so three of them get 2, 3 and 4; the
    // reader sorts by these numbers.
    int index = 2;
    for (const FileViewState& entry : views) {
        XmlElement child = element.appendChild("View");
        setAttributeInt(child.getOrCreateAttribute("viewIndex"), index++);
        if (tiled)
            setAttributeInt(child.getOrCreateAttribute("pane"), entry.pane);
        entry.writeTimes(child);
    }
}
