/*
 * Sets up pinned sliders and writes them as a layout XML file: the frequencies fill a local
 * SliderData, a part made from it joins a Profile, and the profile's text goes to disk.
 */
#pragma once

#include "App/Views/Sliders/AppDefaultSliderLayout.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Files/SliderDataFileSupport.h"
#include "Profiles/Profile.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// Pinned (not note) sliders at the given frequencies.
inline void setPinnedSliders(SliderData& sliders, const std::vector<float>& frequencies)
{
    sliders.setNoteSliderMode(false);
    // Must come before the loop, which indexes one slider per frequency.
    sliders.setNumSliders(int(frequencies.size()), true);
    for (size_t i = 0; i < frequencies.size(); ++i)
        sliders.sliders[i].frequency = frequencies[i];
}

// Writes "DefaultSliderLayout.tsy" into folder with pinned sliders at the frequencies, as the
// layout save writes it.
inline void writeSliderLayoutFile(const std::filesystem::path& folder, const std::vector<float>& frequencies)
{
    SliderData sliders;
    setPinnedSliders(sliders, frequencies);
    CLocaleGuard locale;
    std::unique_ptr<LoadableFromXML> part = SliderDataFileSupport::instance().makeLayoutPart(sliders);
    Profile settings;
    settings.addElement(part.get());
    settings.saveObjectsToProfile(true, true);
    std::string text;
    settings.saveToXMLString(text, true);
    // The unique_ptr still owns the part, so it leaves the profile before either is destroyed.
    settings.removeElement(part.get());
    // The temporary stream closes as this statement ends, so the text is written out before the
    // function returns.
    std::ofstream(folder / AppDefaultSliderLayout::kFileName) << text;
}
