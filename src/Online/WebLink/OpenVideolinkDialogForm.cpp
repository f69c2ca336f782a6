/*
 * Builds the dialog's widgets and layouts by hand in the manner of a Qt Designer form. setupUi
 * creates and names everything, lays it out in one main grid above the button box, and then has
 * retranslateUi fill in the translated texts. The widget pointers are members that the dialog's
 * own code uses directly, so setupUi must run before any of them is touched.
 */
#include "Online/WebLink/OpenVideolinkDialogForm.h"

#include "Widgets/Combos/MediaFormatComboBox.h"
#include "Widgets/Controls/BusyIndicator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The fixed vertical policy keeps the gap at this height when the dialog grows.
QSpacerItem* fixedHeight(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// Hands the widget back with its own type, so it can be created, named and stored in one
// statement. The names serve lookups, style sheets and connectSlotsByName.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Supplies tr for code that is not part of a QObject, under the same translation context as the
// dialog class itself.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OpenVideolinkDialog)
};

} // namespace

// Call it once per dialog. The widgets get the dialog as parent and are deleted with it; inner
// layouts are made without a parent and are taken over by addLayout.
void Ui::OpenVideolinkDialog::setupUi(QDialog* dialog)
{
    // A name the caller has already given is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("OpenVideolinkDialog"));
    dialog->setWindowModality(Qt::ApplicationModal);
    // Only a starting size: the dialog's constructor fits it to its contents afterwards.
    dialog->resize(916, 440);
    dialog->setMinimumSize(0, 0);
    dialog->setSizeGripEnabled(true);

    verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");
    // Gaps come from explicit spacer items instead.
    verticalLayout->setSpacing(0);
    gridLayout = named(new QGridLayout, "gridLayout");
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setVerticalSpacing(2);

    // Column 0 holds the labels and the wide fields below them, column 1 the buttons that belong
    // to a field.
    label = named(new QLabel(dialog), "label");
    gridLayout->addWidget(label, 0, 0);
    m_videoLink = named(new QLineEdit(dialog), "m_videoLink");
    m_videoLink->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_videoLink->setMinimumSize(0, 0);
    gridLayout->addWidget(m_videoLink, 1, 0);
    m_pasteButton = named(new QPushButton(dialog), "m_pasteButton");
    m_pasteButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    gridLayout->addWidget(m_pasteButton, 1, 1);
    gridLayout->addItem(fixedHeight(20, 20), 2, 0);

    m_folderLabel = named(new QLabel(dialog), "m_folderLabel");
    gridLayout->addWidget(m_folderLabel, 3, 0);
    m_outputFolderControl = named(new QComboBox(dialog), "m_outputFolderControl");
    m_outputFolderControl->setEditable(true);
    gridLayout->addWidget(m_outputFolderControl, 4, 0);
    m_browseFolderButton = named(new QPushButton(dialog), "m_browseFolderButton");
    // Keeps the button as narrow as its single character needs.
    m_browseFolderButton->setMaximumWidth(30);
    m_browseFolderButton->setText(QStringLiteral("…"));
    gridLayout->addWidget(m_browseFolderButton, 4, 1);
    // Keeps the form at least 800 pixels wide.
    gridLayout->addItem(new QSpacerItem(800, 12, QSizePolicy::Fixed, QSizePolicy::Fixed), 5, 0);

    m_fileNameLabel = named(new QLabel(dialog), "m_fileNameLabel");
    gridLayout->addWidget(m_fileNameLabel, 6, 0);
    m_fileName = named(new QLineEdit(dialog), "m_fileName");
    gridLayout->addWidget(m_fileName, 7, 0);
    m_saveAsFileButton = named(new QPushButton(dialog), "m_saveAsFileButton");
    m_saveAsFileButton->setMaximumWidth(30);
    m_saveAsFileButton->setText(QStringLiteral("…"));
    gridLayout->addWidget(m_saveAsFileButton, 7, 1);
    gridLayout->addItem(fixedHeight(20, 12), 8, 0);

    horizontalLayout_2 = named(new QHBoxLayout, "horizontalLayout_2");
    m_durationLabel = named(new QLabel(dialog), "m_durationLabel");
    // A placeholder; the dialog hides the label at first and sets a text of its own before showing
    // it for a check.
    m_durationLabel->setText(QStringLiteral("Duration"));
    horizontalLayout_2->addWidget(m_durationLabel);
    horizontalLayout_2->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_busyIndicator = named(new BusyIndicator(dialog), "m_busyIndicator");
    horizontalLayout_2->addWidget(m_busyIndicator);
    // Takes up the rest of the row, so the label and the indicator stay together at the left.
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout_2, 9, 0);
    gridLayout->addItem(fixedHeight(20, 12), 10, 0);

    // A grid of its own, so the width of its label column does not shift the columns of the main
    // grid.
    formatSelectionLayout = named(new QGridLayout, "formatSelectionLayout");
    formatSelectionLayout->setHorizontalSpacing(12);
    formatSelectionLayout->setVerticalSpacing(6);
    m_audioLabel = named(new QLabel(dialog), "m_audioLabel");
    formatSelectionLayout->addWidget(m_audioLabel, 0, 0);
    m_audioFormats = named(new MediaFormatComboBox(dialog), "m_audioFormats");
    m_audioFormats->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    formatSelectionLayout->addWidget(m_audioFormats, 0, 1);
    m_videoLabel = named(new QLabel(dialog), "m_videoLabel");
    formatSelectionLayout->addWidget(m_videoLabel, 1, 0);
    m_videoFormats = named(new MediaFormatComboBox(dialog), "m_videoFormats");
    m_videoFormats->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    formatSelectionLayout->addWidget(m_videoFormats, 1, 1);
    gridLayout->addLayout(formatSelectionLayout, 11, 0);

    gridLayout->addItem(fixedHeight(20, 64), 14, 0);
    // Takes the extra height of a taller dialog and so holds the disclaimer row at the bottom.
    gridLayout->addItem(new QSpacerItem(5, 5, QSizePolicy::Minimum, QSizePolicy::Expanding), 15, 0);
    horizontalLayout = named(new QHBoxLayout, "horizontalLayout");
    // The box and its text are separate widgets, because a check box cannot show a link that can
    // be clicked.
    m_disclaimerCheckbox = named(new QCheckBox(dialog), "m_disclaimerCheckbox");
    horizontalLayout->addWidget(m_disclaimerCheckbox);
    m_disclaimerLabel = named(new QLabel(dialog), "m_disclaimerLabel");
    horizontalLayout->addWidget(m_disclaimerLabel);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 16, 0);

    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(fixedHeight(20, 12));
    buttonBox = named(new QDialogButtonBox(dialog), "buttonBox");
    buttonBox->setOrientation(Qt::Horizontal);
    // updateOpenButton looks the Open button up by this standard id.
    buttonBox->setStandardButtons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);

    // Each call continues the chain from the widget before it, so the order of the calls matters,
    // and both widgets must already be in the dialog.
    QWidget::setTabOrder(m_videoLink, m_pasteButton);
    QWidget::setTabOrder(m_pasteButton, m_outputFolderControl);
    QWidget::setTabOrder(m_outputFolderControl, m_browseFolderButton);
    QWidget::setTabOrder(m_browseFolderButton, m_fileName);
    QWidget::setTabOrder(m_fileName, m_saveAsFileButton);

    // Must follow the creation of all the labels and buttons, whose pointers it uses unchecked.
    retranslateUi(dialog);
    // accept is virtual, so this reaches the dialog's override with its folder test.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Looks for slots named on_ plus an object name and a signal. The dialog's slots are not named
    // that way; its constructor connects them.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets only translated texts, so it can be called again after a change of language without
// touching what the user has entered.
void Ui::OpenVideolinkDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(Texts::tr("Open Web Link"));
    label->setText(Texts::tr("Video Link (URL):"));
    m_pasteButton->setText(Texts::tr("Paste Link"));
    m_folderLabel->setText(Texts::tr("Save into Local Folder:"));
    m_fileNameLabel->setText(Texts::tr("File Name:"));
    m_audioLabel->setText(Texts::tr("Audio:"));
    m_videoLabel->setText(Texts::tr("Video:"));
    m_disclaimerCheckbox->setText(QString());
    // The label does not open the link itself but emits linkActivated, which the dialog connects
    // to showDisclaimer; the target of the link is not evaluated there.
    m_disclaimerLabel->setText(
        Texts::tr("I have read the <a href=\"#disclaimer\">disclaimer</a> about opening video links."));
}
