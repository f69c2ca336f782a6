/*
 * Stands in for the main window behind the display pages, logging commands in order and counting
 * the other requests. It is the current host from construction to destruction, and afterwards no
 * host is installed.
 */
#pragma once

#include "Dialogs/Options/Display/DisplayPagesHost.h"

#include <memory>
#include <vector>

// A host that records the commands, flag clears and control updates the pages ask for; installed while alive.
class DisplayPagesHostDouble : public DisplayPagesHost {
public:
    DisplayPagesHostDouble() { install(this); }
    ~DisplayPagesHostDouble() override { install(nullptr); }
    // There is no active slider data, and the two factory methods below likewise return null, so
    // pages under test must manage without these objects.
    SliderData* activeSliderData() override { return nullptr; }
    void clearActiveModifiedFlags() override { ++flagClears; }
    bool sliderLabelsShowNoteName() const override { return noteNames; }
    bool sliderLabelsShowFrequency() const override { return frequencies; }
    void triggerCommand(int command) override { commands.push_back(command); }
    void updateMainWindowControls() override { ++controlUpdates; }
    std::unique_ptr<ColourMapChoice> makeColourMapChoice(QWidget*) override { return nullptr; }
    QWidget* makeColourSwatch(QWidget*, int) override { return nullptr; }

    // Set these before the page asks for its slider label style.
    bool noteNames = true;
    bool frequencies = false;
    int controlUpdates = 0;
    int flagClears = 0;
    std::vector<int> commands;
};
