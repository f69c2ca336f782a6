#pragma once

#include "AudioFiles/Formats/FileFormatData.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Session/Projects/MediaManifest.h"
#include "Session/ViewState/FileViewState.h"

#include <cstdint>

// "project.xml" of a project folder: the edit lists of the primary track, the reference
// (second) track and the video with the manifests of their files, the sliders, the reference
// track's channel setup, the stream placements, the visible and active tracks and the view.
// The edit lists, sliders and markers are the document's own records, read in place and not
// owned. Main thread only.
class ProjectFile : public LoadableFromXML {
public:
    ProjectFile(LoadableFromXML& audioData, LoadableFromXML& sliders, LoadableFromXML* markers);

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "TonaspectProject"; }

    MediaManifest media;
    MediaManifest videoMedia;
    MediaManifest referenceMedia;
    // Read only: entries of a retired second-track format.
    MediaManifest externalMedia;
    LoadableFromXML& audioData;
    LoadableFromXML& sliders;
    LoadableFromXML* markers;
    LoadableFromXML* videoData = nullptr;
    LoadableFromXML* referenceData = nullptr;
    FileFormatData referenceFormat;
    int32_t primaryPlacement = 0;
    int32_t referencePlacement = 0;
    int32_t videoPlacement = 0;
    bool placementsSaved = false;
    uint32_t visibleTracks = 0;
    uint32_t activeTracks = 0;
    bool tracksPresent = false;
    FileViewState view;
};
