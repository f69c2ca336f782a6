#pragma once

#include <QDialog>

#include <vector>

// Base of the non-modal windows that float beside the main window. Every live
// instance stands once in a process-wide list ordered by activation: the last
// element is the dialog constructed or activated last.
//
// Threads: main thread only. The list does not own the dialogs.
class ModelessDialog : public QDialog {
    Q_OBJECT

public:
    explicit ModelessDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~ModelessDialog() override;

    static const std::vector<ModelessDialog*>& openDialogs();
    // Moves the dialog to the end of the list.
    static void bringToFront(ModelessDialog* dialog);

protected:
    // Activation moves the dialog to the front, with the windows it owns above it; showing wraps
    // its tool tips.
    bool event(QEvent* event) override;
};
