#pragma once

#include <algorithm>
#include <string>
#include <vector>

// The pointer shapes the views ask for, and the names under which a cursor theme may give them
// (the window system names a cursor after the theme's file the toolkit found first).
namespace PointerNames {

enum class Shape { Arrow, SplitHorizontal, SizeHorizontal, OpenHand, ClosedHand, PointingHand };

inline const std::vector<std::string>& namesOf(Shape shape)
{
    static const std::vector<std::string> names[] = {
        { "left_ptr", "default", "top_left_arrow", "left_arrow", "arrow" },
        { "split_h", "col-resize", "sb_h_double_arrow", "043a9f68147c53184671403ffa811cc5",
            "14fef782d02440884392942c11205230" },
        { "size_hor", "ew-resize", "h_double_arrow", "028006030e0e7ebffc7f7070c0600140" },
        { "openhand", "grab", "fleur", "5aca4d189052212118709018842178c0",
            "9d800788f1b08800ae810202380a0822" },
        { "closedhand", "grabbing", "208530c400c041818281048008011002" },
        { "pointing_hand", "pointer", "hand1", "hand2", "e29285e634086352946a0e7090d73106" },
    };
    return names[static_cast<int>(shape)];
}

inline bool shows(const std::string& name, Shape shape)
{
    const std::vector<std::string>& names = namesOf(shape);
    return std::find(names.begin(), names.end(), name) != names.end();
}

inline const char* describe(Shape shape)
{
    static const char* const texts[] = { "the arrow", "the split cursor", "the resize cursor",
        "the open hand", "the closed hand", "the pointing hand" };
    return texts[static_cast<int>(shape)];
}

} // namespace PointerNames
