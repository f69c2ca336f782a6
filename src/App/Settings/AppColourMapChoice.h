#pragma once

#include "Dialogs/Options/Display/ColourMapChoice.h"

#include <memory>

class ColorSchemeCombo;
class ColorSchemeComboModel;

// A page's colour-map choice over the program's colour maps: a combo with each map's preview
// strip. A stored name the list lacks is kept until the user picks a map.
//
// Threads: main thread only. The combo belongs to the parent it was made on.
class AppColourMapChoice : public ColourMapChoice {
public:
    explicit AppColourMapChoice(QWidget* parent);
    ~AppColourMapChoice() override;

    QWidget* widget() const override;
    void setCurrentName(const std::string& name) override;
    std::string currentName() const override { return m_name; }

private:
    ColorSchemeCombo* m_combo;
    std::unique_ptr<ColorSchemeComboModel> m_model;
    std::string m_name;
};
