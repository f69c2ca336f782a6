#include "Profiles/FontData.h"

#include "Core/Ui/CDPI.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Sets the user-interface scale factor for a scope.
class ScaleFactorScope {
public:
    explicit ScaleFactorScope(double factor)
        : m_saved(CDPI::uiScaleFactor)
    {
        CDPI::uiScaleFactor = factor;
    }
    ~ScaleFactorScope() { CDPI::uiScaleFactor = m_saved; }

private:
    double m_saved;
};

TEST(FontDataTest, PointsAreStoredAsMacSizes)
{
    const FontData font = FontData::fromPoints("Arial", true, 9);
    EXPECT_EQ(font.face, "Arial");
    EXPECT_DOUBLE_EQ(font.size, 12.0);
    EXPECT_TRUE(font.bold);
}

TEST(FontDataTest, CreatesFontsWithFactorAndScale)
{
    ScaleFactorScope scale(2.0);
    const FontData fontData { "Courier", 10.0, true };
    struct Case {
        bool applyScale;
        double factor;
        double pointSize;
    };
    for (const Case& c : { Case { false, 1.0, 10.0 }, Case { false, 1.5, 15.0 }, Case { true, 1.5, 30.0 } }) {
        SCOPED_TRACE(testing::Message() << c.applyScale << " " << c.factor);
        QFont font(QStringLiteral("Times"), 50);
        font.setItalic(true);
        FontData::createFont(fontData, font, c.applyScale, c.factor);
        EXPECT_EQ(font.family(), "Courier");
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.pointSize);
        EXPECT_EQ(font.weight(), QFont::Bold);
        EXPECT_FALSE(font.italic());
    }
    EXPECT_DOUBLE_EQ(FontData::createScaledFont(fontData).pointSizeF(), 20.0);
    QFont plain;
    FontData::createFont({ "Courier", 10.0, false }, plain);
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 10.0);
    EXPECT_EQ(plain.weight(), QFont::Normal);
}

TEST(FontDataTest, SizedFontFitsTheHeight)
{
    const FontData fontData { "Arial", 99.0, true };
    for (double height : { 8.0, 14.0, 20.0, 33.0 }) {
        SCOPED_TRACE(height);
        QFont font;
        FontData::createSizedFont(fontData, font, height);
        EXPECT_EQ(font.family(), "Arial");
        EXPECT_NE(font.weight(), QFont::Bold);
        const int points = font.pointSize();
        ASSERT_GE(points, 1);
        EXPECT_TRUE(QFontMetrics(font).height() <= height || points == 1);
        if (points + 1 < int(height)) {
            QFont larger = font;
            larger.setPointSize(points + 1);
            EXPECT_GT(QFontMetrics(larger).height(), height);
        }
    }
    // Below 2 there is nothing to step down to.
    QFont font;
    FontData::createSizedFont(fontData, font, 1.5);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 1.5);
}

} // namespace
