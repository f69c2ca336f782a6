/*
 * Sends an import's file question to the installed chooser, or else to Qt's dialog with no start
 * directory and no preselected filter.
 */
#include "Dialogs/Customize/Profiles/ProfileImportFileChooser.h"

#include <QFileDialog>

namespace {
ProfileImportFileChooser* s_chooser = nullptr;
}

void ProfileImportFileChooser::install(ProfileImportFileChooser* chooser)
{
    s_chooser = chooser;
}

QString ProfileImportFileChooser::ask(QWidget* parent, const QString& caption, const QString& filter)
{
    if (s_chooser)
        return s_chooser->getOpenFileName(parent, caption, filter);
    return QFileDialog::getOpenFileName(
        parent, caption, QString(), filter, nullptr, QFileDialog::DontUseNativeDialog);
}
