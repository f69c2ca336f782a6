#pragma once

#include <QMessageBox>
#include <QString>

class Profile;
class QWidget;

// Opening a ".tqshot" file (its media opened, the whole profile applied, the differences told to
// the user) and applying an export profile chosen in the settings-profile list (only media that
// is open already; the report goes to the log).
// Threads: main thread only; both run local event loops while media open and views settle.
namespace AppScreenshotProfiles {

// The suffix is "tqshot" in any case.
bool isExportProfileFile(const QString& path);
// True when the file was read, whatever the apply reported; false without a main window or when
// the file could not be read (a warning was shown).
bool openScreenshotProfile(const QString& path);
void applyExportProfileFromList(const Profile& profile);
// A modal box with an OK button; while remote control is on, a log line instead.
void showProfileMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

} // namespace AppScreenshotProfiles
