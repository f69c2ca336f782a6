#pragma once

// The interval chart of the vowel chart's background: for 31 whole-number ratios r the line
// F2 = r × F1 with its interval name laid along it (labels that would cover earlier ones slide
// along their line), and the shaded region where F2 would lie below F1. Made for one rendering of
// the background image: built, fillInvalidRegion, drawIntervals, destroyed.
//
// Threads: wherever its painter runs; the painter is not owned.

#include "Analysis/Display/LinLogConverter.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <utility>
#include <vector>

class QPainter;

class IntervalChartPainter {
public:
    struct Interval {
        double ratio;
        const char* english;
        const char* german; // empty: the English label serves
        QColor color;
    };
    struct IntervalLabel {
        float x;
        float y;
        float angle; // degrees
        QString text;
        QColor color;
    };
    // A line as drawn, for checks of where it enters the chart.
    struct DrawnLine {
        QPointF entry;
        QPointF exit;
        bool entersLeft;
    };

    IntervalChartPainter(int width, int height, QPainter* painter, bool useEnglish, int leftMargin,
        int plotHeight, std::pair<double, double> f1Range, std::pair<double, double> f2Range, bool isLog);

    static const std::vector<Interval>& intervals();

    void fillInvalidRegion();
    void drawIntervals(bool hide);
    void addInterval(const QColor& color, const char* english, const char* german, double ratio);
    void placeLabel(QPointF& anchor, const QString& text);

    double x(double f1) const;
    double y(double f2) const;
    double fontScale() const { return m_fontScale; }
    const std::vector<IntervalLabel>& labels() const { return m_labels; }
    const std::vector<int>& movedBoxes() const { return m_movedBoxes; }
    const std::vector<DrawnLine>& drawnLines() const { return m_lines; }

private:
    QPainter* m_painter;
    int m_width;
    int m_height;
    bool m_useEnglish;
    int m_leftMargin;
    int m_plotHeight;
    std::pair<double, double> m_f1Range;
    std::pair<double, double> m_f2Range;
    LinLogConverter m_f1Axis { 1.0 };
    LinLogConverter m_f2Axis { 1.0 };
    double m_fontScale = 1.0;
    double m_angle = -1.0;
    double m_angleDegrees = -1.0;
    QTransform m_rotatePlus;
    QTransform m_rotateMinus;
    std::vector<QRectF> m_placed;
    std::vector<int> m_movedBoxes;
    std::vector<IntervalLabel> m_labels;
    std::vector<DrawnLine> m_lines;
};
