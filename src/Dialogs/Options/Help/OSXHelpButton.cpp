/*
 * Makes round help buttons in three ways that differ in what listens for the click: setup connects
 * nothing, setupWithHelpId listens to the button itself, and addToButtonBox listens to the box.
 * Both connected ways end in openManual, which looks up the host at the moment of the click, so a
 * button may be made before a host is installed.
 */
#include "Dialogs/Options/Help/OSXHelpButton.h"

#include "Core/Log/Logger.h"
#include "Dialogs/Options/Help/OptionsHost.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QCoreApplication>
#include <QDialogButtonBox>

namespace {

QString helpToolTip()
{
    return QCoreApplication::translate("OSXHelpButton", "Open the online manual for this dialog.");
}

} // namespace

OSXHelpButton::OSXHelpButton(QWidget* parent)
    : CircularButton(parent)
{
    setFixedSize(21, 21);
    setIconSize(QSize(21, 21));
    setIcon(getThemedIcon(getIconTile(7), 1));
}

OSXHelpButton* OSXHelpButton::setup(QWidget* placeholder, OSXHelpButton* button)
{
    button->iconOffsetY = 1.0;
    if (placeholder)
        placeholder->hide();
    button->setToolTip(helpToolTip());
    return button;
}

OSXHelpButton* OSXHelpButton::setupWithHelpId(
    QWidget* placeholder, OSXHelpButton* button, const std::string& helpId)
{
    setup(placeholder, button);
    // The lambda holds its own copy of helpId, because the caller's string may be gone when the
    // click comes. Using the button as context ends the connection with it.
    connect(button, &QToolButton::clicked, button, [helpId] { openManual(helpId); });
    return button;
}

OSXHelpButton* OSXHelpButton::addToButtonBox(QDialogButtonBox* box, const std::string& helpId)
{
    auto* button = new OSXHelpButton(box);
    button->iconOffsetY = 1.0;
    box->addButton(button, QDialogButtonBox::HelpRole);
    button->setToolTip(helpToolTip());
    connect(box, &QDialogButtonBox::helpRequested, button, [helpId] { openManual(helpId); });
    return button;
}

void OSXHelpButton::openManual(const std::string& helpId)
{
    if (OptionsHost* host = OptionsHost::installed())
        host->showHelp(helpId.c_str());
    else
        logWarning("OSXHelpButton: no manual to open for \"" + helpId + "\"");
}
