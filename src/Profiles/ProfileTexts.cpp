#include "Profiles/ProfileTexts.h"

#include "Core/Text/UiTextProvider.h"

#include <map>

namespace {

// The string table holds titles for every group but the EGG settings, whose
// title is fixed.
constexpr int kFirstGroupTitle = 77;
constexpr int kEggSettingsBit = 16;

const std::map<int, const char*>& builtInTexts()
{
    static const std::map<int, const char*> texts = {
        { 75, "Imported Profile" },
        { 76, "many components" },
        { 77, "Frequency Scale" },
        { 78, "Time Zoom" },
        { 79, "Analyzer View" },
        { 80, "Inner Window Layout" },
        { 81, "Spectrum Colormap" },
        { 82, "Toolbars" },
        { 83, "All user settings" },
        { 84, "Fonts and Colors" },
        { 85, "Keyboard Shortcuts" },
        { 86, "Slider Settings" },
        { 87, "Slider Layout" },
        { 88, "Rulers and Filters" },
        { 89, "Analyzer Settings" },
        { 90, "Fundamental Ranges" },
        { 91, "Statistics Panel" },
        { 92, "Outer Window Layout" },
        { 93, "Pointer & Selection" },
    };
    return texts;
}

} // namespace

namespace ProfileTexts {

std::string text(int id)
{
    const QString installed = UiTextProvider::text(id);
    if (!installed.isEmpty())
        return installed.toStdString();
    auto it = builtInTexts().find(id);
    return it == builtInTexts().end() ? std::string() : it->second;
}

std::string groupTitle(int bit)
{
    if (bit < 0 || bit > 17)
        return std::string();
    if (bit == kEggSettingsBit)
        return "EGG Settings";
    return text(kFirstGroupTitle + (bit < kEggSettingsBit ? bit : bit - 1));
}

} // namespace ProfileTexts
