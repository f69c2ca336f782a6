#include "Profiles/ProfileTexts.h"

#include "Core/Text/UiTextProvider.h"

#include <map>

namespace {

// The string table's text of each content group's title, by the group's bit. The table holds the
// titles in an order of its own ("Toolbars" and "All user settings" before "Spectrum Colormap");
// the EGG settings have a fixed title instead.
constexpr int kEggSettingsBit = 16;
constexpr int kGroupTitles[18] = { 77, 78, 79, 80, 83, 81, 82, 84, 85, 86, 87, 88, 89, 90, 91, 92, -1, 93 };

const std::map<int, const char*>& builtInTexts()
{
    static const std::map<int, const char*> texts = {
        { 75, "Imported Profile" },
        { 76, "many components" },
        { 77, "Frequency Scale" },
        { 78, "Time Zoom" },
        { 79, "Analyzer View" },
        { 80, "Inner Window Layout" },
        { 81, "Toolbars" },
        { 82, "All user settings" },
        { 83, "Spectrum Colormap" },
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
    return text(kGroupTitles[bit]);
}

} // namespace ProfileTexts
