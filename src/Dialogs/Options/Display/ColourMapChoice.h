#pragma once

#include <functional>
#include <string>

class QWidget;

// A page's choice of one named colour map: the widget that shows the maps, the chosen name, and
// a callback when the user picked another map (setting the name does not call it).
//
// Threads: main thread only. The widget belongs to the parent it was made on.
class ColourMapChoice {
public:
    virtual ~ColourMapChoice() = default;

    virtual QWidget* widget() const = 0;
    virtual void setCurrentName(const std::string& name) = 0;
    virtual std::string currentName() const = 0;

    std::function<void()> changed;
};
