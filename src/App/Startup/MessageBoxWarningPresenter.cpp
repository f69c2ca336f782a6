/*
 * Shows each warning in a modeless box of its own and returns at once.
 */
#include "App/Startup/MessageBoxWarningPresenter.h"

#include <QMessageBox>

void MessageBoxWarningPresenter::presentWarning(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
    // Nothing else owns the box, so it deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
