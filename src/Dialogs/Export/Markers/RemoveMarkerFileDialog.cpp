/*
 * Shows the path of one file with its name in bold and offers three buttons. A click is turned
 * into a choice, which is recorded before the dialog closes; the caller reads it from choice() and
 * does the work itself.
 */
#include "Dialogs/Export/Markers/RemoveMarkerFileDialog.h"

#include "Dialogs/Export/Base/NamedWidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

RemoveMarkerFileDialog::RemoveMarkerFileDialog(QWidget* parent, const QString& path)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RemoveMarkerDialog"));
    setWindowTitle(QCoreApplication::translate("RemoveMarkerDialog", "Remove File / Marker List Entry"));
    resize(603, 147);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    layout->setSpacing(18);
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setVerticalSpacing(10);
    grid->addWidget(named(new QLabel(QCoreApplication::translate(
                                         "RemoveMarkerDialog", "What would you like to do with this file?"),
                              this),
                        "m_msgLabel"),
        0, 0, 1, 2);
    auto* fileName = named(new QLabel(this), "m_fileName");
    grid->addWidget(fileName, 1, 0, 1, 2);
    layout->addLayout(grid);
    m_buttonBox = named(new QDialogButtonBox(Qt::Horizontal, this), "buttonBox");
    layout->addWidget(m_buttonBox);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Backslashes first, so that a Windows-style path finds its folder and name.
    const QFileInfo info(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // For D:\rec\take.wav on Windows this gives D:/rec/, and the name shown in bold is take.wav.
    const QString folder
        = info.absolutePath().replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/');
    fileName->setTextFormat(Qt::RichText);
    // The label reads its text as HTML, so both parts are escaped; a name with & or < would
    // otherwise be garbled. One arg() call fills both places, so a %2 inside the folder name is
    // left alone.
    fileName->setText(
        QStringLiteral("%1<b>%2</b>").arg(folder.toHtmlEscaped(), info.fileName().toHtmlEscaped()));

    // Buttons with these two roles do not make the box emit accepted or rejected, so the dialog
    // listens to clicked and closes itself.
    m_removeEntryButton = m_buttonBox->addButton(tr("Remove list entry only"), QDialogButtonBox::ActionRole);
    m_deleteFileButton = m_buttonBox->addButton(tr("Delete file on disk"), QDialogButtonBox::DestructiveRole);
    m_cancelButton = m_buttonBox->addButton(QDialogButtonBox::Cancel);
    // An auto-default button becomes the default when it gets the focus. Turning that off leaves
    // Return with Cancel, so a stray key press deletes nothing.
    m_removeEntryButton->setAutoDefault(false);
    m_deleteFileButton->setAutoDefault(false);
    m_cancelButton->setDefault(true);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &RemoveMarkerFileDialog::onButtonClicked);
}

// Both actions end in accept(), so the dialog result alone does not tell them apart and choice()
// has to be asked. Closing with Escape does not pass through here and leaves the initial
// Cancelled.
void RemoveMarkerFileDialog::onButtonClicked(QAbstractButton* button)
{
    if (button == m_removeEntryButton)
        m_choice = RemoveEntry;
    else if (button == m_deleteFileButton)
        m_choice = DeleteFile;
    else if (button == m_cancelButton)
        m_choice = Cancelled;
    else
        return;
    if (m_choice == Cancelled)
        reject();
    else
        accept();
}
