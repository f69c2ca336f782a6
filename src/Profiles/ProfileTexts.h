#pragma once

#include <string>

// The numbered user-interface texts of profiles, with their English wording
// while no string table is installed.
namespace ProfileTexts {

constexpr int kImportedProfile = 75;
constexpr int kManyComponents = 76;

// The installed string table's text of the id, else the built-in wording.
std::string text(int id);
// The title of a content group of a settings profile; empty outside 0-17.
std::string groupTitle(int bit);

} // namespace ProfileTexts
