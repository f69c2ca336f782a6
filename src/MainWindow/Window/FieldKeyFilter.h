#pragma once

#include <QObject>

class QWidget;

// Keeps the keys that a focused field uses from the main window's shortcuts, which Qt also lets
// act in the tool windows over the main window. Installed on the application, it accepts the
// shortcut override of such a key when the focus is in a window other than the main window:
// - Return and Enter in an editable line edit, spin box or combo box, in an open item-view editor
//   (the property grids' editors commit with them) and in a dialog with a default button, which
//   clicks it;
// - Up, Down, Page Up and Page Down in an editable spin box or combo box, which step with them.
// The fields claim typed text and their line-editing keys themselves. Keys held with Ctrl, Alt or
// Meta stay the shortcuts', as does every key in the main window itself.
// Threads: main thread only; the main window outlives the filter.
class FieldKeyFilter : public QObject {
public:
    explicit FieldKeyFilter(const QWidget& mainWindow);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& m_mainWindow;
};
