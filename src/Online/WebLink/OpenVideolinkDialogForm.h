/*
 * Groups the dialog's widget and layout pointers in a plain struct, all null until they are
 * assigned. The classes are only forward-declared here, so a source that uses a member must
 * include that class's own header. The struct has no destructor and deletes nothing, so its
 * pointers must not be used once the widgets are gone.
 */
#pragma once

// The widgets, layout and texts of the web-link dialog.
//
// Threads: main thread only.

class BusyIndicator;
class MediaFormatComboBox;
class QCheckBox;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace Ui {

struct OpenVideolinkDialog {
    // The null initialisers make a member that was not yet assigned detectable instead of leaving
    // it indeterminate.
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLineEdit* m_videoLink = nullptr;
    QPushButton* m_pasteButton = nullptr;
    QLabel* m_folderLabel = nullptr;
    QComboBox* m_outputFolderControl = nullptr;
    QPushButton* m_browseFolderButton = nullptr;
    QLabel* m_fileNameLabel = nullptr;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_saveAsFileButton = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* m_durationLabel = nullptr;
    BusyIndicator* m_busyIndicator = nullptr;
    QGridLayout* formatSelectionLayout = nullptr;
    QLabel* m_audioLabel = nullptr;
    MediaFormatComboBox* m_audioFormats = nullptr;
    QLabel* m_videoLabel = nullptr;
    MediaFormatComboBox* m_videoFormats = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QCheckBox* m_disclaimerCheckbox = nullptr;
    QLabel* m_disclaimerLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui
