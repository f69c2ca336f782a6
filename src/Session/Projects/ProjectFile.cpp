/*
 * Maps a whole project to and from the children of one XML element. Larger records read and write
 * themselves through two small helpers, while placements and track masks are handled here as plain
 * attributes. Markers, video data and reference data are optional: their pointers must be set
 * before reading or writing, or their elements are skipped. Values held here directly are reset
 * before reading, so nothing from an earlier read stays behind.
 */
#include "Session/Projects/ProjectFile.h"

#include "Core/Xml/XmlAttributes.h"

namespace {

// A record reads a missing child as an element without attributes or children.
void readChild(const XmlElement& parent, const char* name, LoadableFromXML& record)
{
    if (const XmlElement child = parent.firstChild(name)) {
        record.readFromElement(child);
        return;
    }
    // Handing over an empty element instead of skipping the call lets the record run its own
    // reading code, and with it whatever resets that code contains. MediaManifest, for example,
    // drops its old entries this way.
    const XmlDocument empty(name);
    record.readFromElement(empty.root());
}

void writeChild(XmlElement& parent, const char* name, const LoadableFromXML& record)
{
    XmlElement child = parent.appendChild(name);
    record.writeToElement(child);
}

} // namespace

// The marker record may be null, in which case no "Markers" element is read or written.
ProjectFile::ProjectFile(LoadableFromXML& audio, LoadableFromXML& sliderRecord, LoadableFromXML* markerRecord)
    : audioData(audio)
    , sliders(sliderRecord)
    , markers(markerRecord)
{
}

void ProjectFile::readFromElement(const XmlElement& element)
{
    readChild(element, "Media", media);
    readChild(element, "AudioData", audioData);
    readChild(element, "Sliders", sliders);
    if (markers)
        readChild(element, "Markers", *markers);
    if (videoData)
        readChild(element, "VideoData", *videoData);
    // Read even without videoData, so the manifest is emptied when the element is missing.
    readChild(element, "VideoMedia", videoMedia);
    if (referenceData)
        readChild(element, "ReferenceAudioData", *referenceData);
    readChild(element, "ReferenceAudioMedia", referenceMedia);
    readChild(element, "ReferenceAudioFormat", referenceFormat);
    readChild(element, "ExternalAudioMedia", externalMedia);

    const XmlElement placements = element.firstChild("StreamPlacements");
    int saved = 0;
    // True only when the element exists, its "saved" attribute can be read and the number is not
    // zero. ProjectCheck tests the placements only in that case.
    placementsSaved = placements && getAttributeInt(saved, placements.attribute("saved")) && saved != 0;
    primaryPlacement = 0;
    referencePlacement = 0;
    videoPlacement = 0;
    if (placements) {
        getAttributeInt(primaryPlacement, placements.attribute("primary"));
        getAttributeInt(referencePlacement, placements.attribute("reference"));
        getAttributeInt(videoPlacement, placements.attribute("video"));
    }
    const XmlElement tracks = element.firstChild("Tracks");
    // Remembers whether the element was there, since masks of 0 could otherwise mean either that
    // nothing was stored or that no track was visible or active.
    tracksPresent = !tracks.isNull();
    visibleTracks = 0;
    activeTracks = 0;
    if (tracks) {
        getAttributeUInt(visibleTracks, tracks.attribute("visible"));
        getAttributeUInt(activeTracks, tracks.attribute("active"));
    }
    // Starts from a default state, which is kept when the project has no "FileView" child.
    view = FileViewState();
    if (const XmlElement child = element.firstChild("FileView"))
        view.readFromElement(child);
}

void ProjectFile::writeToElement(XmlElement& element) const
{
    writeChild(element, "Media", media);
    writeChild(element, "AudioData", audioData);
    writeChild(element, "Sliders", sliders);
    if (markers)
        writeChild(element, "Markers", *markers);
    // The edit list and its manifest are written as a pair, because the blocks refer to files by
    // the numbers that the manifest lists. The reference track below follows the same rule.
    if (videoData) {
        writeChild(element, "VideoData", *videoData);
        writeChild(element, "VideoMedia", videoMedia);
    }
    if (referenceData) {
        writeChild(element, "ReferenceAudioData", *referenceData);
        writeChild(element, "ReferenceAudioMedia", referenceMedia);
        writeChild(element, "ReferenceAudioFormat", referenceFormat);
    }
    XmlElement placements = element.appendChild("StreamPlacements");
    // Written as 1 regardless of placementsSaved, so a project read without placements has them
    // marked as saved from its next save on.
    setAttributeInt(placements.getOrCreateAttribute("saved"), 1);
    setAttributeInt(placements.getOrCreateAttribute("primary"), primaryPlacement);
    setAttributeInt(placements.getOrCreateAttribute("reference"), referencePlacement);
    setAttributeInt(placements.getOrCreateAttribute("video"), videoPlacement);
    XmlElement tracks = element.appendChild("Tracks");
    setAttributeUInt(tracks.getOrCreateAttribute("visible"), visibleTracks);
    setAttributeUInt(tracks.getOrCreateAttribute("active"), activeTracks);
    // A view that was never captured is left out, and reading the project back then gives the
    // default state.
    if (view.capturedAt >= 1)
        writeChild(element, "FileView", view);
}
