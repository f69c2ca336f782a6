#pragma once

// The help button of a dialog's button box: a button in the help role that
// opens the online manual at the dialog's help id. Opening the manual belongs
// to the application, which installs the opener at start-up; without one the
// request is logged.
//
// Threads: main thread only.

#include <QString>

#include <functional>

class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace DialogHelpButton {

using Opener = std::function<void(const QString& helpId, QWidget* parent)>;

// The button carries the help id in its property "helpId".
QPushButton* addToButtonBox(QDialogButtonBox* box, const char* helpId);
void setOpener(Opener opener);
void openHelp(const QString& helpId, QWidget* parent);

} // namespace DialogHelpButton
