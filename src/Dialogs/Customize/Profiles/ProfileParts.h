#pragma once

#include <cstdint>
#include <vector>

class QListWidget;
class SettingsSchema;

// The parts of a settings profile that the profile dialogs list as check boxes, and the mask
// they give. The save dialog lists the first twelve, the manager all fifteen; "All user
// settings", "Keyboard Shortcuts" and the EGG settings are never listed.
//
// Threads: main thread only.
namespace ProfileParts {

constexpr int kSaveDialogParts = 12;
constexpr int kManagerParts = 15;

// Part indices in list order.
const std::vector<int>& listed();

// Refills the list with the first count parts: the part's title (with ": " and the profile's
// summary of it when it has one), the part index under Qt::UserRole, checked when the profile
// includes it (unchecked without a profile). The list's signals are blocked meanwhile.
void fill(QListWidget* list, const SettingsSchema* profile, int count);
// The bits of the checked items.
int64_t checkedMask(const QListWidget* list);
// The list's items checked or unchecked, with its signals blocked.
void setAllChecked(QListWidget* list, bool checked);
// Mutual exclusion of "All user settings" with the other parts: checking another part
// unchecks it, checking it unchecks all others.
void enforceAllUserSettings(QListWidget* list, int changedPart);

// The mask a save gives: the checked parts of the list, plus the parts of previous that the
// list of count parts does not show (they are kept, not dropped). "All user settings" is kept
// only while no listed part is checked.
int64_t savedMask(int64_t checked, int64_t previous, int count);

} // namespace ProfileParts
