#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// The fonts of the note sliders' labels in the frequency views (the application's font and its
// bold form, at the user-interface scale factor: the views paint in device pixels) and the room a
// label's text takes in them. The painting of the sliders and the layout of their hit tests
// measure with the same fonts, so that labels measured by either fit what the painting draws.
// Threads: any thread that may use fonts (the render thread paints, the main thread hit-tests).
class SliderLabelFonts {
public:
    SliderLabelFonts();

    const QFont& font(bool bold) const { return bold ? m_bold : m_plain; }
    // The text's advance plus a margin of two pixels (at scale 1) on either side, and the font's
    // height.
    QSize textExtent(const QString& text, bool bold) const;

private:
    QFont m_plain;
    QFont m_bold;
};
