/*
 * Puts translated captions on controls the caller passes in and leaves out null ones; each call
 * looks the texts up anew, so calling again after a language change refreshes them.
 */
#include "Profiles/SchemaEditorTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SchemaEditorTexts)
};

} // namespace

void SchemaEditorTexts::setProfileLabel(QLabel* label)
{
    if (label)
        label->setText(Texts::tr("Profile:"));
}

void SchemaEditorTexts::setButtonTexts(
    QAbstractButton* renameCopy, QAbstractButton* remove, QAbstractButton* readOnly)
{
    if (renameCopy)
        renameCopy->setText(Texts::tr("Rename / Copy"));
    if (remove)
        remove->setText(Texts::tr("Delete"));
    if (readOnly)
        readOnly->setText(Texts::tr("Read-only"));
}
