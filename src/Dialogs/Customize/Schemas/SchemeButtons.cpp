/*
 * Creates the three scheme controls, adds them to the caller's layout and returns pointers to
 * them. The parent owns them, connecting their signals is left to the caller, and the object names
 * let findChild reach them.
 */
#include "Dialogs/Customize/Schemas/SchemeButtons.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPushButton>

SchemeButtons addSchemeButtons(QWidget* parent, QBoxLayout* layout)
{
    SchemeButtons buttons;
    buttons.renameCopy = new QPushButton(QStringLiteral("Rename / Copy"), parent);
    buttons.renameCopy->setObjectName(QStringLiteral("renameCopyButton"));
    layout->addWidget(buttons.renameCopy);
    buttons.remove = new QPushButton(QStringLiteral("Delete"), parent);
    buttons.remove->setObjectName(QStringLiteral("deleteButton"));
    layout->addWidget(buttons.remove);
    buttons.readOnly = new QCheckBox(QStringLiteral("Read-only"), parent);
    buttons.readOnly->setObjectName(QStringLiteral("isReadOnlyCheckBox"));
    layout->addWidget(buttons.readOnly);
    return buttons;
}
