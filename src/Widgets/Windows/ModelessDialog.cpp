/*
 * Keeps the live dialogs in one list, ordered by activation: construction appends, destruction
 * removes and window activation moves to the end. The stacking code in OwnedWindows.cpp takes the
 * order of modeless dialogs from it.
 */
#include "Widgets/Windows/ModelessDialog.h"

#include "Widgets/Windows/OwnedWindows.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QEvent>

#include <algorithm>

namespace {

std::vector<ModelessDialog*>& dialogList()
{
    // Created at first use, so it exists before the first dialog registers.
    static std::vector<ModelessDialog*> s_dialogs;
    return s_dialogs;
}

} // namespace

ModelessDialog::ModelessDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    auto& dialogs = dialogList();
    if (std::find(dialogs.begin(), dialogs.end(), this) == dialogs.end())
        dialogs.push_back(this);
}

ModelessDialog::~ModelessDialog()
{
    auto& dialogs = dialogList();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
}

// Hidden dialogs are in the list too. The reference is to the live list, so constructing,
// activating or destroying a dialog during a loop over it invalidates the iterators.
const std::vector<ModelessDialog*>& ModelessDialog::openDialogs()
{
    return dialogList();
}

void ModelessDialog::bringToFront(ModelessDialog* dialog)
{
    auto& dialogs = dialogList();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
    dialogs.push_back(dialog);
}

bool ModelessDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        bringToFront(this);
        // A box or progress window this dialog opened stays above it.
        raiseWithOwnedWindows(this);
    } else if (event->type() == QEvent::Show) {
        enableToolTipWrapping(this);
    }
    return QDialog::event(event);
}
