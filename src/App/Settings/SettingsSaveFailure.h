#pragma once

// Tells the user that "UserSettings.tsy" could not be written: a critical box without parent,
// titled "Unhandled Exception", with the path and the reason. The text also goes to the log
// (where the log can still be written) and to the standard error. At quit the box waits for its
// answer, since the program would end and take a box that does not wait with it.
//
// Threads: main thread only.

#include <QCoreApplication>
#include <QString>

class SettingsSaveFailure {
    Q_DECLARE_TR_FUNCTIONS(SettingsSaveFailure)

public:
    static QString title();
    static QString text(const QString& path, const QString& reason);
    static void show(const QString& path, const QString& reason, bool waitForAnswer);
};
