#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ExportProfileApplyHost;
class LoadableFromXML;
class Profile;

// The result of applying an export profile: what was applied, skipped (with why), what will make
// the picture differ, where the shot was taken, and the views whose state was applied.
struct ExportProfileReport {
    struct ViewApplied {
        int32_t pane = 0;
        int32_t session = 0;
        int32_t recorded = 0;
        int32_t actual = 0;
    };
    QStringList applied;
    QStringList skipped;
    QStringList warnings;
    QStringList notes;
    std::vector<ViewApplied> views;
};

// Applying a loaded export profile (the "shot") to the running program, in a fixed order: the
// interface language and theme, the settings that shape the picture, the auxiliary windows and
// the main window's size, then the views of the open documents that are the shot's media. It
// opens no file; nothing is rolled back. Everything that could not be reproduced goes into the
// report. Threads: main thread only; the waits run local event loops.
namespace ExportProfileApply {

enum Part : int { Environment = 1, Presentation = 2, Window = 4, Session = 8, AllParts = 15 };

// "environment", "presentation", "window", "session".
const QStringList& partNames();
// The mask bit of a part name (case-sensitive); 0 for an unknown name.
int partBit(const QString& name);

// The profile holds Views, Window or Environment.
bool holdsShotElements(const Profile& profile);
// The same, or its category is "Export Profile" (as stored
// or as translated).
bool isExportProfile(const Profile& profile);
// True without Views or when every media was reproducible; else reason names the first failure.
bool isShotMediaReproducible(const Profile& shot, QString& reason);

// Throws NMException "no window to apply an export profile to" without a main window.
ExportProfileReport applyExportProfile(
    const Profile& shot, const QString& folder, int parts, ExportProfileApplyHost& host);
ExportProfileReport applyExportProfileWithoutViews(const Profile& shot, ExportProfileApplyHost& host);
void applyPresentationParts(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report);
void applyAuxWindowLayout(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report);
// Lets part read the shot's child of its element name; false when the shot has none.
bool readProfilePart(const Profile& shot, LoadableFromXML& part);
void logExportProfileReport(const QString& label, const ExportProfileReport& report);

} // namespace ExportProfileApply
