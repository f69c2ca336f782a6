// Axis titles in strips too small for them, at display scales 1 and 2: each is drawn inside its
// strip in whole letters ending in "…", where it was cut at the strip's edge before; a title with
// just the room it needs is drawn whole.
#include "Views/Time/Axes/ScaleTickPainter.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Core/Ui/CDPI.h"
#include "Views/Frequency/Request/AxisMapping.h"
#include "Views/Time/Axes/AxisTitleTable.h"

#include "TestSupport/TextInk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Room around the strip in the picture, where nothing may be drawn.
constexpr int margin = 40;

enum class Layout {
    Flat, // a horizontal axis: the title right-aligned on the label row
    OwnRow, // a horizontal axis with the title on a row of its own below the labels
    Rotated, // a vertical axis with its text turned to run downwards
    StackedNarrow, // a vertical axis with flat lines stacked at its top, in a narrow strip
    StackedShort, // the same in a short strip
};

enum class Drawn { Whole, Elided, Nothing };

struct Case {
    const char* name;
    Layout layout;
    int kind;
    // The strip's room for the title, as a share of what it needs: the width of its longest line,
    // or for stacked lines in a short strip the height of all of them.
    double room;
    Drawn drawn;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Case cases[] = {
    { "FlatWithRoom", Layout::Flat, 4, 1.0, Drawn::Whole },
    { "FlatTooNarrow", Layout::Flat, 4, 0.6, Drawn::Elided },
    { "OwnRowWithRoom", Layout::OwnRow, 7, 1.0, Drawn::Whole },
    { "OwnRowTooNarrow", Layout::OwnRow, 7, 0.6, Drawn::Elided },
    { "RotatedWithRoom", Layout::Rotated, 3, 1.0, Drawn::Whole },
    { "RotatedTooShort", Layout::Rotated, 3, 0.6, Drawn::Elided },
    { "RotatedShorterThanALetter", Layout::Rotated, 6, 0.3, Drawn::Nothing },
    { "StackedWithRoom", Layout::StackedNarrow, 6, 1.0, Drawn::Whole },
    { "StackedTooNarrow", Layout::StackedNarrow, 6, 0.6, Drawn::Elided },
    { "StackedLinesWithRoom", Layout::StackedShort, 4, 1.0, Drawn::Whole },
    { "StackedLinesTooShort", Layout::StackedShort, 4, 0.75, Drawn::Elided },
    { "StackedShorterThanALine", Layout::StackedShort, 4, 0.3, Drawn::Nothing },
};

class ScaleTitleElision : public testing::TestWithParam<Case> {
protected:
    void TearDown() override { CDPI::uiScaleFactor = 1.0; }

    // Draws the case's axis at the display scale into a picture with room around the strip.
    void draw(double scale)
    {
        CDPI::uiScaleFactor = scale;
        painter = std::make_unique<ScaleTickPainter>(&mapping, &converter, true);
        painter->axisKind = GetParam().kind;
        painter->titleMode = GetParam().layout == Layout::OwnRow ? 1 : 0;
        painter->updateFont();
        // The ticks and their labels fall far outside the picture: only the title and the axis
        // line are drawn in it.
        mapping.setRanges(0.0, 100.0, 100000, 100100);

        const AxisTitleTable& titles = axisTitleTable(false);
        const int kind = GetParam().kind;
        const QFontMetrics metrics(painter->font);
        const auto widthOf = [&](const QString& text) { return metrics.boundingRect(text).width(); };
        const auto heightOf = [&](const QString& text) { return metrics.boundingRect(text).height(); };
        const auto share = [&](int needed) { return int(std::floor(GetParam().room * needed)); };
        const QString& line1 = titles.titleLine1[kind];
        const QString& line2 = titles.titleLine2[kind];
        const int stackedMargin = painter->mediumTickLength + painter->labelOffset;
        const int flatInset = painter->tickOffset + painter->minorTickLength;
        switch (GetParam().layout) {
        case Layout::Flat:
        case Layout::OwnRow:
            strip
                = QRect(0, 0, flatInset + share(widthOf(titles.fullTitle[kind])), painter->requiredHeight());
            break;
        case Layout::Rotated:
            // The title keeps as far from the strip's end as from its top.
            strip = QRect(0, 0, ScaleTickPainter::tickBandThickness() + painter->fontHeight,
                2 * painter->labelOffset + share(widthOf(titles.fullTitle[kind])));
            break;
        case Layout::StackedNarrow:
            strip = QRect(0, 0, stackedMargin + share(widthOf(line1)) + 1, 300);
            break;
        case Layout::StackedShort:
            strip = QRect(0, 0, stackedMargin + std::max(widthOf(line1), widthOf(line2)) + 1,
                share(heightOf(line1) + heightOf(line2)));
            break;
        }

        picture = QImage(strip.width() + 2 * margin, strip.height() + 2 * margin, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter p(&picture);
        p.translate(margin, margin);
        const int right = strip.right();
        const int bottom = strip.bottom();
        const int lineWidth = 4 * int(scale) + 1;
        if (GetParam().layout == Layout::Flat || GetParam().layout == Layout::OwnRow) {
            painter->drawAxis(p, 0, strip.width(), bottom, true, 0.0, 100.0);
            const int axisY = painter->axisLineY(bottom);
            // Below the axis line: the label row, or for a title of its own the row below.
            const int top = axisY + painter->majorTickLength
                + (GetParam().layout == Layout::OwnRow ? painter->fontHeight : 0);
            titleArea = QRect(QPoint(0, top), QPoint(right, bottom));
            axisLine = QRect(-margin, axisY - lineWidth / 2, picture.width(), lineWidth);
        } else {
            const bool rotated = GetParam().layout == Layout::Rotated;
            painter->drawAxisInRect(p, 0, right, 0, strip.height(), false, rotated, false, 0.0, 100.0);
            // Left of the ticks; of stacked lines drawn whole, the last.
            const int top = GetParam().layout == Layout::StackedShort && GetParam().drawn == Drawn::Whole
                ? heightOf(line1)
                : 0;
            titleArea = QRect(
                QPoint(0, top), QPoint(right - (rotated ? painter->majorTickLength : stackedMargin), bottom));
            axisLine = QRect(right - lineWidth / 2, -margin, lineWidth, picture.height());
        }
        titleArea.translate(margin, margin);
        axisLine.translate(margin, margin);
    }

    bool ink(int x, int y) const { return picture.pixel(x, y) != QColor(Qt::black).rgb(); }

    // Whatever was drawn outside the strip, which its edges would cut; the axis line's ends reach
    // past them by design.
    int inkOutsideStrip() const
    {
        const QRect inside = strip.translated(margin, margin);
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += !inside.contains(x, y) && !axisLine.contains(x, y) && ink(x, y) ? 1 : 0;
        return count;
    }

    // The title's ink in reading order: along the rows, or down the columns for turned text.
    std::vector<TestSupport::InkRun> titleRuns() const
    {
        if (GetParam().layout == Layout::Rotated)
            return TestSupport::inkRuns(titleArea.top(), titleArea.bottom(), titleArea.left(),
                titleArea.right(), [&](int along, int across) { return ink(across, along); });
        return TestSupport::inkRuns(titleArea.left(), titleArea.right(), titleArea.top(), titleArea.bottom(),
            [&](int along, int across) { return ink(along, across); });
    }

    AxisMapping mapping;
    LinLogConverter converter { 1.0 };
    std::unique_ptr<ScaleTickPainter> painter;
    QRect strip;
    QRect titleArea;
    QRect axisLine;
    QImage picture;
};

TEST_P(ScaleTitleElision, TheTitleStaysInsideItsStripWholeOrElided)
{
    for (const double scale : { 1.0, 2.0 }) {
        SCOPED_TRACE("display scale " + std::to_string(scale));
        draw(scale);
        const std::string picturePath = std::string(testing::TempDir()) + "title-" + GetParam().name + "-"
            + std::to_string(int(scale * 10)) + ".png";
        picture.save(QString::fromStdString(picturePath));
        SCOPED_TRACE("see " + picturePath);
        EXPECT_EQ(inkOutsideStrip(), 0) << "drawn past the strip's edges";
        const std::vector<TestSupport::InkRun> runs = titleRuns();
        switch (GetParam().drawn) {
        case Drawn::Whole:
            ASSERT_FALSE(runs.empty());
            EXPECT_FALSE(TestSupport::endsInEllipsis(runs));
            break;
        case Drawn::Elided:
            EXPECT_TRUE(TestSupport::endsInEllipsis(runs));
            break;
        case Drawn::Nothing:
            EXPECT_TRUE(runs.empty()) << runs.size() << " stretches of ink";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, ScaleTitleElision, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
