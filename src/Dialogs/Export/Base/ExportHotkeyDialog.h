#pragma once

#include <QDialog>

class QCheckBox;

// The confirmation after the export settings were saved for the keyboard shortcut, with the
// choice whether the mouse cursor is captured. Run modally; main thread only.
class ExportHotkeyDialog : public QDialog {
    Q_OBJECT
public:
    // keyText: the shortcut's native text, or "none".
    ExportHotkeyDialog(QWidget* parent, const QString& keyText, bool captureCursor);

    bool captureCursor() const;

private:
    QCheckBox* m_captureCursor = nullptr;
};
