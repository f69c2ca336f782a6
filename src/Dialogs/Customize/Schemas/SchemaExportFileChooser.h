#pragma once

#include <QString>

class QWidget;

// The file chooser of schema and profile exports. The program installs its export chooser, which
// refuses forbidden folders; without one (in tests) Qt's own file dialog is used. Tests install a
// double.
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
    // The installed chooser's answer, else Qt's non-native save dialog. A name chosen without an
    // extension gets the settings-profile extension; when a file of that name exists, the user is
    // asked whether to replace it, and a No answers empty.
    static QString ask(QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter);
};
