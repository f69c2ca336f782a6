#pragma once

#include <QString>

class QWidget;

// The file chooser of schema and profile exports. The program may install
// its export chooser (which refuses forbidden folders); without one Qt's own
// file dialog is used. Tests install a double.
//
// Threads: main thread only.
class SchemaExportFileChooser {
public:
    virtual ~SchemaExportFileChooser();
    // Empty when cancelled.
    virtual QString getSaveFileName(
        QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter) = 0;

    // Not owned; nullptr uninstalls.
    static void install(SchemaExportFileChooser* chooser);
    // The installed chooser's answer, else Qt's non-native save dialog.
    static QString ask(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter);
};
