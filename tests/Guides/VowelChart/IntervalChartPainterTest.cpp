// The interval chart painted into an image: the shaded region below the diagonal, where the
// ratio lines enter, the label language, and labels that slide past the ones they would cover.
#include "Guides/VowelChart/IntervalChartPainter.h"
#include "Settings/Colors/ColorTable.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 500;
constexpr int kMargin = 40;
constexpr int kPlot = 480;

struct Chart {
    explicit Chart(bool english = true, bool hide = false)
        : image(kWidth, kHeight, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9.0);
        painter.setFont(font);
        IntervalChartPainter chart(
            kWidth, kHeight, &painter, english, kMargin, kPlot, { 200.0, 1200.0 }, { 400.0, 3000.0 }, true);
        chart.fillInvalidRegion();
        chart.drawIntervals(hide);
        labels = chart.labels();
        moved = chart.movedBoxes();
        lines = chart.drawnLines();
        x400 = chart.x(400.0);
        yBottom = chart.y(400.0);
        corner = QPoint(kWidth - 3, int(chart.y(500.0)));
    }
    QImage image;
    std::vector<IntervalChartPainter::IntervalLabel> labels;
    std::vector<int> moved;
    std::vector<IntervalChartPainter::DrawnLine> lines;
    double x400 = 0;
    double yBottom = 0;
    QPoint corner;
};

int labelIndex(const Chart& chart, const QString& text)
{
    for (size_t i = 0; i < chart.labels.size(); ++i)
        if (chart.labels[i].text == text)
            return int(i);
    return -1;
}

TEST(IntervalChart, HiddenIntervalsLeaveOnlyTheShadedTriangle)
{
    const Chart chart(true, true);
    chart.image.save(QDir::temp().filePath(QStringLiteral("intervals-hidden.png")));
    EXPECT_TRUE(chart.labels.empty());
    const QRgb shade = ColorTable::getQColor(ColorTable::VowelChartInvalidBackground).rgb();
    // Below the diagonal at the right edge: shaded; above it: untouched.
    EXPECT_EQ(chart.image.pixel(chart.corner), shade);
    EXPECT_EQ(chart.image.pixel(kWidth - 3, 20), QColor(Qt::white).rgb());
    EXPECT_EQ(chart.image.pixel(kMargin + 5, 20), QColor(Qt::white).rgb());
}

TEST(IntervalChart, LinesEnterAtTheBottomOrTheLeftEdge)
{
    const Chart chart;
    chart.image.save(QDir::temp().filePath(QStringLiteral("intervals.png")));
    ASSERT_EQ(chart.lines.size(), 31u);
    // Unison: F1 = F2 = 400 Hz at the bottom; 12:1 from the left edge.
    EXPECT_FALSE(chart.lines[0].entersLeft);
    EXPECT_NEAR(chart.lines[0].entry.x(), chart.x400, 1e-9);
    EXPECT_NEAR(chart.lines[0].entry.y(), chart.yBottom, 1e-9);
    EXPECT_TRUE(chart.lines[11].entersLeft);
    EXPECT_DOUBLE_EQ(chart.lines[11].entry.x(), kMargin);
    // The octave line is drawn in its colour where it crosses the middle of the chart.
    const QColor octave(175, 87, 94);
    int coloured = 0;
    for (int yy = 0; yy < kPlot; ++yy)
        coloured += chart.image.pixel(300, yy) == octave.rgb() ? 1 : 0;
    EXPECT_GT(coloured, 0);
}

TEST(IntervalChart, GermanLabelsWhereTheyExist)
{
    const Chart german(false);
    EXPECT_GE(labelIndex(german, QStringLiteral("Oktave 2:1")), 0);
    EXPECT_GE(labelIndex(german, QStringLiteral("7:2")), 0);
    EXPECT_EQ(labelIndex(german, QStringLiteral("octave 2:1")), -1);
    const Chart english(true);
    EXPECT_GE(labelIndex(english, QStringLiteral("octave 2:1")), 0);
}

TEST(IntervalChart, TheRatioFiveToTwoIsLabelledFiveToTwo)
{
    for (const IntervalChartPainter::Interval& interval : IntervalChartPainter::intervals()) {
        if (interval.ratio == 2.5) {
            EXPECT_STREQ(interval.english, "1 oct. + major third 5:2");
            EXPECT_STREQ(interval.german, "1 Okt. + gr. Terz 5:2");
        }
    }
    EXPECT_EQ(IntervalChartPainter::intervals().size(), 31u);
}

TEST(IntervalChart, ALabelThatWouldCoverAnEarlierOneSlidesAlongItsLine)
{
    const Chart chart;
    const int sevenFifths = labelIndex(chart, QStringLiteral("7:5"));
    const int tritone = labelIndex(chart, QStringLiteral("Tritone 10:7"));
    ASSERT_GE(sevenFifths, 0);
    ASSERT_GE(tritone, 0);
    // 7:5 and 10:7 nearly share a slope: the later one is moved.
    EXPECT_NE(std::find(chart.moved.begin(), chart.moved.end(), tritone), chart.moved.end());
    // Unison overlaps nothing before it and keeps its anchor.
    EXPECT_EQ(std::find(chart.moved.begin(), chart.moved.end(), 0), chart.moved.end());
    // A moved label lies further right than the entry of its line.
    EXPECT_GT(chart.labels[size_t(tritone)].x, chart.lines[size_t(tritone)].entry.x());
}

} // namespace
