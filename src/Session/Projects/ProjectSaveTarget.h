#pragma once

#include <string>

// Readies a file that a project save writes into its folder (P + "/" + a relative path): makes the
// parent folder and keeps the write inside the project folder. A parent that leads out of the folder
// (a linked "media" folder) refuses the save: false, with the error "Save Project: '%s' lies outside
// the project folder '%s'; nothing is written there.". A link at the file's own place that does not
// lead to a regular file inside the folder is removed first, so that the save writes a file of its
// own in the folder instead of writing through the link (warning "Save Project: '%s' was a link
// leading out of the project folder; a file of the project takes its place.").
// Main thread only.
bool prepareProjectSaveTarget(const std::string& folder, const std::string& target);
