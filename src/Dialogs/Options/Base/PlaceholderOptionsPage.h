#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <string>

class QLabel;

// A page that holds its place in the settings window, with its title and help
// anchor, until its controls exist. It edits nothing.
//
// Threads: main thread only.
class PlaceholderOptionsPage : public OptionsPage {
    Q_OBJECT

public:
    PlaceholderOptionsPage(const QString& title, std::string helpId, QWidget* parent = nullptr);

    std::string helpId() const override { return m_helpId; }
    void OnOK() override;

    // How often OnOK ran; the settings window's tests read it.
    int applyCount = 0;

private:
    std::string m_helpId;
    QLabel* m_titleLabel;
};
