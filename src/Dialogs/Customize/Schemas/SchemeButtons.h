#pragma once

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QWidget;

// The scheme buttons under a scheme combo box: "Rename / Copy", "Delete" and "Read-only",
// made as children of the parent and appended to the layout in that order.
//
// Threads: main thread only.
struct SchemeButtons {
    QPushButton* renameCopy = nullptr;
    QPushButton* remove = nullptr;
    QCheckBox* readOnly = nullptr;
};

SchemeButtons addSchemeButtons(QWidget* parent, QBoxLayout* layout);
