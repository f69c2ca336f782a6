// Reads arbitrary bytes as the user's settings file over the option set, the colour maps and the
// hotkey schemas, the way the program reads it at start-up. What is written after the read must
// read back to the same text.
#include "Core/Ui/SearchHistoryData.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/InvalidXMLException.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Layout/ExpansionState.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Settings/Video/VideoOptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Options::KalventGraphOptions;
using GradientTable = SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames>;

// Fresh records, registered as parts of one profile.
struct Settings {
    Settings()
    {
        for (LoadableFromXML* part : std::vector<LoadableFromXML*> { &options, &options.analyzerData,
                 &options.analyzerDisplayType(), &options.colorGradient(), &options.eggDisplaySettings,
                 &options.tqOptions, &options.expansionState(), &options.searchTerms(),
                 &options.vibratoDisplaySettings, &options.videoOptions(), &options.windowLayout, &gradients,
                 &hotkeys })
            profile.addElement(part);
    }

    // The user's file: merged over what the records hold. False when the text is refused.
    bool readUserText(const std::string& text)
    {
        CLocaleGuard guard;
        KalventGraphOptions::UserSettingsScope userFile(options);
        const bool merging = LoadableFromXML::s_mergeFlag;
        LoadableFromXML::s_mergeFlag = true;
        bool read = false;
        try {
            read = profile.loadFromText(text.data(), nullptr, text.size());
            if (read)
                profile.applyProfileToObjects(false);
        } catch (const NMException&) {
            read = false;
        } catch (const XmlParseError&) {
            read = false;
        }
        LoadableFromXML::s_mergeFlag = merging;
        return read;
    }

    std::string save()
    {
        CLocaleGuard guard;
        Profile saved(profile);
        saved.saveObjectsToProfile(true, true);
        std::string out;
        saved.saveToXMLString(out, true);
        return out;
    }

    KalventGraphOptions options { false };
    GradientTable gradients;
    HotkeySchemaManager hotkeys;
    Profile profile;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings first;
    if (!first.readUserText(text))
        return 0;
    const std::string written = first.save();

    Settings second;
    if (!second.readUserText(written)) {
        std::fprintf(stderr, "The written settings were refused:\n%s\n", written.c_str());
        std::abort();
    }
    const std::string rewritten = second.save();
    if (rewritten != written) {
        std::fprintf(stderr, "Written:\n%s\nRead and written again:\n%s\n", written.c_str(), rewritten.c_str());
        std::abort();
    }
    return 0;
}
