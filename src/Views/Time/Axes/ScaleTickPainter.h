#pragma once

// Draws one axis with QPainter: axis line, minor, medium and major ticks, the
// numeric, time or logarithmic labels and the title, horizontally along a span
// of pixels or vertically inside a rectangle; and tells how much room an axis
// needs.
//
// Threads: used on the thread that paints its owner (the main thread). Reads
// the process-wide axis title table and the calling thread's LabelTextCache.
// Ownership: mapping, converter, formatter and labelPositions belong to the
// owner and must outlive the painter's drawings.

#include <QFont>
#include <QLine>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;
class QString;
struct AxisMapping;
struct CachedLabelText;
class FrameNumberFormatter;
class LinLogConverter;

class ScaleTickPainter {
public:
    ScaleTickPainter(const AxisMapping* mapping, const LinLogConverter* frequencyConverter, bool scaled);
    // A time axis whose labels come from the formatter.
    ScaleTickPainter(const AxisMapping* mapping, const LinLogConverter* frequencyConverter,
        const FrameNumberFormatter* timeFormatter, bool scaled);

    // Takes the scale font, its colour and the lengths below at the current UI scale factor.
    void updateFont();
    // Whether the UI scale factor is no longer the one the font and lengths were taken at
    // (it is measured once the main window's screen is known, after the first painters exist).
    bool scaleChanged() const;
    // The height of the font as it stands, measured afresh: the font height of the scale windows
    // and their size calculators.
    int measureFontHeight() const;
    int requiredHeight() const;
    int requiredSize(bool unitOnly) const;
    int requiredSizeForKind(bool unitOnly, int kind) const;
    int axisLineY(int base) const;
    static int tickBandThickness();

    void drawAxis(QPainter& painter, int from, int to, int base, bool labelsBelow, double start, double end);
    void drawAxisInRect(QPainter& painter, int x0, int x1, int y0, int y1, bool direct, bool rotated, bool leftAxis,
        double start, double end);
    void drawNumericAxisInRect(QPainter& painter, int x0, int x1, int y0, int y1, bool rotated, double start,
        double end);
    // Logarithmic forms; start must be above 0 (else only the axis line and title are drawn).
    int drawLogAxis(QPainter& painter, int from, int to, int base, double start, double end);
    void drawLogAxisInRect(QPainter& painter, int x0, int x1, int y0, int y1, bool rotated, double start, double end);

    const AxisMapping* mapping;
    const FrameNumberFormatter* timeFormatter;
    const LinLogConverter* frequencyConverter;
    QFont font;
    QPen pen;
    std::vector<QLine> tickLines;
    std::vector<int32_t>* labelPositions = nullptr;
    // When set, each drawing empties it and appends the box of every label it draws
    // (along the axis: the label's measured extent).
    std::vector<QRect>* labelRects = nullptr;
    bool scaled;
    int32_t tickOffset = 0;
    int32_t labelOffset = 0;
    int32_t minorTickLength = 0;
    int32_t mediumTickLength = 0;
    int32_t majorTickLength = 0;
    int32_t shortTickLength = 0;
    int32_t labelGap = 0;
    int32_t labelSpacing = 0;
    int32_t logLabelGap = 0;
    int32_t titleGap = 0;
    int32_t axisInset = 0;
    bool timeAxis;
    bool unitOnlyTitle = false;
    uint8_t titleMode = 0;
    int32_t fontHeight = 0;
    int32_t axisKind = 3;

private:
    double m_scale = 1.0;

    void updateLengths();
    // One linear drawing form; horizontal forms use from/to/base, vertical ones the rectangle.
    struct Form {
        bool horizontal = false;
        bool labelsBelow = true;
        bool direct = false;
        bool rotated = false;
        bool leftAxis = false;
        bool numericOnly = false;
    };
    struct Context;

    void drawLinear(QPainter& painter, const Form& form, int x0, int x1, int y0, int y1, double start, double end);
    void prepareDrawing(QPainter& painter, Context& context);
    int valuePixel(double value) const;
    int logPixel(double frequency) const;
    int titleRows() const;
    void formatLabel(char* buffer, double value, int decimals, bool time) const;

    void drawFlat(QPainter& painter, const Context& context, const CachedLabelText& text, int x, int top) const;
    void drawRotated(QPainter& painter, const Context& context, const CachedLabelText& text, int x, int y) const;
    void drawLabel(QPainter& painter, const Context& context, const CachedLabelText& text, int x, int y, bool rotated);
    void clearLists();
    // Both return the title limit that labels must stay clear of.
    int drawHorizontalTitle(
        QPainter& painter, const Context& context, int from, int to, int rowTop, int rightInset);
    int drawVerticalTitle(QPainter& painter, const Context& context, int x0, int x1, int y0, int y1, bool rotated,
        int margin, int wrapWidth);
    // The cached text, or when it is wider than width the text elided with "…" to fit.
    const CachedLabelText& fittedText(
        const QPainter& painter, const Context& context, const QString& text, int width) const;
    void drawLogDecade(QPainter& painter, Context& context, double lo, double hi, double base, bool skipFirst);
    void drawLogAxisCommon(QPainter& painter, Context& context, double start, double end);
};
