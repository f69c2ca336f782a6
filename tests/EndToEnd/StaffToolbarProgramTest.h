#pragma once

// The program with its staff views, and the toolbar that the pointer raises over them: where the
// staff views lie in a grab of the main window, and the toolbar brought up over one of them.

#include "RemoteProgramTest.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

class StaffToolbarProgramTest : public RemoteProgramTest {
protected:
    std::optional<Accessible::Rect> windowArea() const;

    // The staff views of the panes side by side in a grab of the main window: the strip of each
    // pane left of its keyboard, below the toolbar and its value tip, down to the spectrogram's
    // lower part.
    static std::vector<QRect> staffViews(const QImage& window, int panes);

    // The grab of the main window, the pointer away from it, once the panes show their staff
    // views (saved as "<name>.png"); the staff views are left in views.
    QImage settledStaffViews(const std::string& name, int panes, std::vector<QRect>& views);

    // The pointer over the staff view (in window pixels) raises the toolbar at the top left of the
    // views, whose top left is left in toolbar; its slider's knob, none when no toolbar with a
    // slider shows (see "toolbar.png").
    std::optional<QPoint> raiseToolbar(const QRect& staffView, QPoint& toolbar);

    // The staff toolbar's slider knob in a grab of the main window: the column of the toolbar's
    // area below its combo with the tallest run of light pixels; none when no toolbar shows.
    static std::optional<QPoint> sliderKnob(const QImage& window, QPoint toolbarTopLeft);
};
