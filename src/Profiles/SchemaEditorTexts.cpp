#include "Profiles/SchemaEditorTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("SchemaEditorTexts", source);
}

} // namespace

void SchemaEditorTexts::setProfileLabel(QLabel* label)
{
    if (label)
        label->setText(text("Profile:"));
}

void SchemaEditorTexts::setButtonTexts(
    QAbstractButton* renameCopy, QAbstractButton* remove, QAbstractButton* readOnly)
{
    if (renameCopy)
        renameCopy->setText(text("Rename / Copy"));
    if (remove)
        remove->setText(text("Delete"));
    if (readOnly)
        readOnly->setText(text("Read-only"));
}
