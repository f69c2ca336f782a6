/*
 * Records which documents the panes show and in what state, and carries that record to and from
 * the XML of an export profile. Capturing walks the panes through a Source, lists each distinct
 * document once as a media, and gives each pane a view state that refers to its media by id.
 * Writing and reading keep this split, with media and panes as separate children of one element.
 * Both capturing and reading begin with a reset, so an object can be reused. A tiling is kept only
 * while at least two panes exist.
 */
#include "Dialogs/Export/ProfileApply/ShotViews.h"

#include "Core/Xml/XmlAttributes.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>

namespace {

// The fields get their defaults first, so an object that already held a view does not keep old
// numbers when an attribute is absent. A negative hoverSec stands for no hover position.
void readViewAttributes(ShotViewState& view, const XmlElement& element)
{
    view.framesPerPixel = 0;
    view.timePixels = 0;
    view.hoverSec = -1.0;
    int value = 0;
    if (getAttributeInt(value, element.attribute("framesPerPixel")))
        view.framesPerPixel = value;
    if (getAttributeInt(value, element.attribute("timePixels")))
        view.timePixels = value;
    getAttributeDouble(view.hoverSec, element.attribute("hoverSec"));
}

} // namespace

void ShotViewState::readAttributes(const XmlElement& element)
{
    // The base class reads first because it may fill the nested views, tiling and pane, which are
    // then cleared.
    FileViewState::readFromElement(element);
    // A pane's view carries no further views.
    views.clear();
    tiling = 0;
    pane = -1;
    readViewAttributes(*this, element);
}

void ShotViewState::readFromElement(const XmlElement& element)
{
    readAttributes(element);
}

void ShotViewState::writeToElement(XmlElement& element) const
{
    // The method is const, so a copy is stripped of the nested view data and handed to the base
    // class; the three attributes of this class are added after it.
    ShotViewState plain = *this;
    plain.views.clear();
    plain.tiling = 0;
    plain.pane = -1;
    plain.FileViewState::writeToElement(element);
    setAttributeInt(element.getOrCreateAttribute("framesPerPixel"), framesPerPixel);
    setAttributeInt(element.getOrCreateAttribute("timePixels"), timePixels);
    setAttributeDouble(element.getOrCreateAttribute("hoverSec"), hoverSec);
}

void ShotViewState::applyToWindow(SessionHandle& window) const
{
    FileViewState::applyToWindow(window, ApplyTimes | ApplyVideo);
}

void Views::reset()
{
    tiling = 0;
    activePane = 0;
    visibleMarkerTypes = 0;
    activeAnalysisTab = 0;
    media.clear();
    panes.clear();
}

// Tries the split layout first and falls back to the active session alone. Without a tiling and
// without an active session the result stays empty, view options included.
void Views::captureFromPanes(const Source& source, const std::string& baseFolder)
{
    reset();
    std::vector<const FileSessionImplementation*> seen;
    SessionHandle* active = source.activeSession();
    const int mode = source.tilingMode();
    if (mode == 0 && !active)
        return;
    bool captured = false;
    if (mode != 0) {
        const int count = source.paneCount();
        int activeIndex = -1;
        int managerIndex = -1;
        for (int position = 0; position < count; ++position) {
            // Panes are visited in the order the source gives for this tiling, which need not be
            // the order of their numbers.
            const int pane = source.orderedPaneIndex(mode, position, count);
            const int64_t windowId = source.currentWindow(pane);
            if (windowId < 0)
                continue;
            SessionHandle* window = source.sessionForWindow(windowId);
            if (!window)
                continue;
            // The index counts recorded panes, not positions: if the first of three positions is
            // empty, the third gets index 1.
            const int index = int(panes.size());
            if (window == active)
                activeIndex = index;
            if (pane == source.activePaneIndex())
                managerIndex = index;
            addPane(source, *window, source.windowCount(pane), baseFolder, seen);
        }
        if (panes.size() >= 2) {
            tiling = uint32_t(mode);
            // The pane showing the active session is preferred, then the source's active pane,
            // then the first one.
            activePane = activeIndex >= 0 ? activeIndex : managerIndex >= 0 ? managerIndex : 0;
            captured = true;
        }
    }
    if (!captured) {
        // A split in which fewer than two panes show a document is recorded like an unsplit one.
        reset();
        // This list must be emptied together with media. Otherwise addPane would find the document
        // here and hand out the id of a media that the reset has removed.
        seen.clear();
        if (!active)
            return;
        const int pane = source.paneOfWindow(active->windowId());
        addPane(source, *active, pane >= 0 ? source.windowCount(pane) : 1, baseFolder, seen);
    }
    captureViewOptions(source);
}

void Views::captureSession(const Source& source, const SessionHandle& window, const std::string& baseFolder)
{
    reset();
    std::vector<const FileSessionImplementation*> seen;
    addPane(source, window, 1, baseFolder, seen);
    captureViewOptions(source);
}

// The seen list and media grow in step, so a document's id is its position in the list plus one.
// Panes showing documents A, B and A get the ids 1, 2 and 1, with two media entries.
void Views::addPane(const Source& source, const SessionHandle& window, int tabs,
    const std::string& baseFolder, std::vector<const FileSessionImplementation*>& seen)
{
    const FileSessionImplementation* document = &window.document();
    int32_t id = 0;
    const auto found = std::find(seen.begin(), seen.end(), document);
    if (found != seen.end()) {
        id = int32_t(found - seen.begin()) + 1;
    } else {
        seen.push_back(document);
        MediaReference reference;
        reference.fromSession(window, baseFolder);
        reference.id = int32_t(seen.size());
        if (reference.kind == MediaReference::File)
            reference.sample = source.sampleIdForFile(QString::fromStdString(reference.path));
        id = reference.id;
        media.push_back(reference);
    }
    Pane entry;
    entry.tabs = std::max(tabs, 1);
    entry.media = id;
    entry.viewIndex = int32_t(window.viewData().windowNumber());
    entry.view.captureFromWindow(window);
    // The captured state may describe the whole split; a pane keeps only its own part.
    entry.view.views.clear();
    entry.view.tiling = 0;
    entry.view.pane = -1;
    source.describeFrequencyView(window, entry.view);
    panes.push_back(entry);
}

void Views::captureViewOptions(const Source& source)
{
    visibleMarkerTypes = source.visibleMarkerTypes();
    activeAnalysisTab = source.activeAnalysisTab();
}

// Ids read from a profile are not checked against the media list, so a pane may name an id that is
// absent and callers must expect null. With duplicate ids the first entry wins.
const MediaReference* Views::findMedia(int32_t id) const
{
    for (const MediaReference& entry : media)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const Views::Pane* Views::activePaneView() const
{
    if (panes.empty())
        return nullptr;
    if (activePane < 0)
        return &panes.front();
    // The index may come from a profile and is clamped: 5 with two panes gives the second pane,
    // and a negative value gives the first.
    return &panes[std::min<size_t>(size_t(activePane), panes.size() - 1)];
}

// Stops at the first media that cannot be reproduced. Its name is put before the reason only when
// there are several media to tell apart; on success the reason is left untouched.
bool Views::mediaReproducible(QString* reason) const
{
    for (const MediaReference& entry : media) {
        if (entry.reproducible)
            continue;
        if (reason)
            *reason
                = media.size() >= 2 ? entry.displayName + QStringLiteral(": ") + entry.reason : entry.reason;
        return false;
    }
    return true;
}

void Views::writeToElement(XmlElement& element) const
{
    // The active pane has a meaning only within a split, so both attributes are left out for a
    // single view and read back as 0.
    if (tiling != 0 && panes.size() >= 2) {
        element.setAttribute("tiling", tiling == 1 ? "horizontal" : tiling == 2 ? "vertical" : "none");
        setAttributeInt(element.getOrCreateAttribute("activePane"), activePane);
    }
    element.setAttribute("visibleMarkerTypes", std::to_string(visibleMarkerTypes));
    setAttributeInt(element.getOrCreateAttribute("activeAnalysisTab"), activeAnalysisTab);
    for (const MediaReference& entry : media) {
        XmlElement child = element.appendChild(entry.elementName());
        entry.writeToElement(child);
    }
    for (const Pane& pane : panes) {
        XmlElement child = element.appendChild("Pane");
        setAttributeInt(child.getOrCreateAttribute("tabs"), pane.tabs);
        XmlElement view = child.appendChild("View");
        setAttributeInt(view.getOrCreateAttribute("media"), pane.media);
        // View numbers below 1 count as unknown and are not written.
        if (pane.viewIndex >= 1)
            setAttributeInt(view.getOrCreateAttribute("viewIndex"), pane.viewIndex);
        pane.view.writeToElement(view);
    }
}

void Views::readFromElement(const XmlElement& element)
{
    reset();
    const std::string tilingText = element.attribute("tiling").value();
    // Unknown or absent text gives 0, which means no split.
    tiling = tilingText == "horizontal" ? 1 : tilingText == "vertical" ? 2 : 0;
    int value = 0;
    if (getAttributeInt(value, element.attribute("activePane")))
        activePane = value;
    getAttributeUInt(visibleMarkerTypes, element.attribute("visibleMarkerTypes"));
    if (getAttributeInt(value, element.attribute("activeAnalysisTab")))
        activeAnalysisTab = value;
    for (const XmlElement& child : element.children()) {
        const std::string name = child.name();
        if (name == "Media") {
            MediaReference entry;
            entry.readFromElement(child);
            media.push_back(entry);
        } else if (name == "Pane") {
            const XmlElement view = child.firstChild("View");
            // A pane without a View child has nothing to show and is dropped, so it does not count
            // towards the two panes a split needs.
            if (view.isNull())
                continue;
            Pane entry;
            if (getAttributeInt(value, child.attribute("tabs")))
                entry.tabs = value;
            if (getAttributeInt(value, view.attribute("media")))
                entry.media = value;
            if (getAttributeInt(value, view.attribute("viewIndex")))
                entry.viewIndex = value;
            entry.view.readAttributes(view);
            panes.push_back(entry);
        }
    }
    // Checked after the loop, when the number of usable panes is known: "vertical" with a single
    // usable pane becomes an unsplit view.
    if (panes.size() < 2)
        tiling = 0;
}
