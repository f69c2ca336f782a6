#pragma once

#include <QString>

class QWidget;

// The file chooser of profile imports. Without an installed chooser Qt's own (non-native)
// open dialog asks; tests install a double.
//
// Threads: main thread only.
class ProfileImportFileChooser {
public:
    // Empty when cancelled.
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;

    // Not owned; nullptr uninstalls.
    static void install(ProfileImportFileChooser* chooser);
    static QString ask(QWidget* parent, const QString& caption, const QString& filter);

protected:
    ~ProfileImportFileChooser() = default;
};
