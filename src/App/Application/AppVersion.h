#pragma once

// The program's names and version as they appear in the log, the help text and
// file names.

#define TSV_APP_NAME "Tonaspect Video"
#define TSV_ORGANISATION_NAME "Wendo Software"
#define TSV_VERSION_TEXT "6.0.2.10487"

namespace AppVersion {
inline constexpr const char* applicationName = TSV_APP_NAME;
inline constexpr const char* organisationName = TSV_ORGANISATION_NAME;
inline constexpr const char* organisationDomain = "wendo-software.com";
inline constexpr const char* versionText = TSV_VERSION_TEXT;
// The last part of the version.
inline constexpr int buildNumber = 10487;
// "Tonaspect Video 6.0.2.10487": the description of the command line and the version line.
inline constexpr const char* description = TSV_APP_NAME " " TSV_VERSION_TEXT;
} // namespace AppVersion
