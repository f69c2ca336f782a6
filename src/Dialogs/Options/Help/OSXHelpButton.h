#pragma once

#include "Widgets/Controls/CircularButton.h"

#include <string>

class QDialogButtonBox;

// The small round help button of dialogs; it opens the online manual at the
// dialog's help anchor through the installed OptionsHost.
//
// Threads: main thread only.
class OSXHelpButton : public CircularButton {
    Q_OBJECT

public:
    explicit OSXHelpButton(QWidget* parent = nullptr);

    // Hides the placeholder the button stands in for and gives the button its
    // tool tip and icon offset.
    static OSXHelpButton* setup(QWidget* placeholder, OSXHelpButton* button);
    // setup, and a click opens the manual at helpId.
    static OSXHelpButton* setupWithHelpId(
        QWidget* placeholder, OSXHelpButton* button, const std::string& helpId);
    // A new button in the box's help role; any help request of the box opens the manual at helpId.
    static OSXHelpButton* addToButtonBox(QDialogButtonBox* box, const std::string& helpId);

    // Opens the manual at helpId through the installed host; logs when there is none.
    static void openManual(const std::string& helpId);
};
