/*
 * Adds a help button to a dialog's button box and passes its clicks to one process-wide opener.
 * openHelp looks the opener up on each call, so a button made before setOpener still reaches the
 * opener installed later.
 */
#include "Dialogs/Export/Help/DialogHelpButton.h"

#include "Core/Installation/InstallationPoint.h"
#include "Core/Log/Logger.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace DialogHelpButton {
namespace {

// Built on the first call, so the slot exists even if another static initialiser asks for it
// before this file's own statics are ready.
Opener& openerSlot()
{
    static Opener opener;
    return opener;
}

const InstallationPoint installationPoint("DialogHelpButton::Opener", [] { return bool(openerSlot()); });

} // namespace

QPushButton* addToButtonBox(QDialogButtonBox* box, const char* helpId)
{
    if (!box)
        return nullptr;
    QPushButton* button = box->addButton(QDialogButtonBox::Help);
    const QString id = QString::fromUtf8(helpId);
    button->setProperty("helpId", id);
    button->setToolTip(QObject::tr("Open the online manual for this dialog."));
    QObject::connect(button, &QPushButton::clicked, box, [box, id] { openHelp(id, box->window()); });
    return button;
}

void setOpener(Opener opener)
{
    openerSlot() = std::move(opener);
}

void openHelp(const QString& helpId, QWidget* parent)
{
    if (const Opener& opener = openerSlot())
        opener(helpId, parent);
    else
        logWarningQString(QStringLiteral("DialogHelpButton: no manual to open for \"%1\"").arg(helpId));
}

} // namespace DialogHelpButton
