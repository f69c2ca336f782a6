/*
 * Tests how a gradient model fills a colour table whose lowest entries may be set aside for a
 * fade-out from the background. A table is built with a total size and a fade-out size, the model
 * fills it, and the packed entries are compared with values worked out by hand. Colours come
 * either from control points or from a generator, and the two treat alpha and the fade-out
 * differently. The size test also reads the log file, since corrections are reported there.
 */
#include "Settings/Colors/ColorGradientTable.h"

#include "Core/Log/Logger.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Packs red into the lowest byte and alpha into the highest; entries are opaque unless a test says
// otherwise.
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255)
{
    return r | g << 8 | b << 16 | a << 24;
}

ColorGradientModel gradientFrom(const std::string& text)
{
    ColorGradientModel model(false);
    XmlDocument doc = XmlDocument::parse(text.c_str(), text.size());
    model.readFromElement(doc.root());
    return model;
}

ColorGradientModel sinebow()
{
    ColorGradientModel model(false);
    model.useGenerator = true;
    return model;
}

TEST(ColorGradientTableTest, SetNumEntriesCorrectsAndLogs)
{
    TestSupport::TempDir dir;
    const QString logFile = QString::fromStdString(dir.file("test.log").string());
    Logger* log = Logger::getInstance();
    log->open(logFile, Logger::Error, true);

    // In the first case the table size is corrected to 0 before the fade-out is compared with it,
    // so 10 is then too large and two messages follow in that order.
    const struct {
        int table, fadeout;
        int expectedTable, expectedFadeout;
        std::vector<std::string> messages;
    } cases[] = {
        { -5, 10, 0, 0,
            { "Invalid numTableEntries (-5), setting to 0",
                "numFadeoutEntries (10) > numTableEntries (0), clamping" } },
        { 200000, 96, 100000, 96, { "numTableEntries too large (200000), clamping to 100000" } },
        { 10, -3, 10, 0, { "Invalid numFadeoutEntries (-3), setting to 0" } },
        { 4096, 96, 4096, 96, {} },
        { 4, 4, 4, 4, {} },
    };
    // Marks how much of the log earlier cases have produced, so each case looks at its own lines
    // alone.
    size_t read = 0;
    for (const auto& c : cases) {
        ColorGradientTable table(0, 0);
        table.setNumEntries(c.table, c.fadeout);
        EXPECT_EQ(table.numTableEntries, c.expectedTable);
        EXPECT_EQ(table.numFadeoutEntries, c.expectedFadeout);
        const std::string text = TestSupport::readFile(dir.file("test.log"));
        std::string added = text.substr(read);
        read = text.size();
        for (const std::string& message : c.messages) {
            const size_t at = added.find("(Error)   ColorGradientTable::setNumEntries: " + message);
            EXPECT_NE(at, std::string::npos) << message << "\n" << added;
            if (at != std::string::npos)
                added = added.substr(at + message.size());
        }
        if (c.messages.empty()) {
            EXPECT_EQ(added.find("setNumEntries"), std::string::npos) << added;
        }
    }
    // The logger is shared by the whole process, so it is silenced before other tests run.
    log->level = Logger::NoLogging;
}

TEST(ColorGradientTableTest, FillsTheDefaultGradientLinearly)
{
    ColorGradientModel model(true);
    ColorGradientTable table(4, 0);
    // With no fade-out entries the background colour must not show up in the table.
    model.fillTable(table, rgb(9, 9, 9, 0), 0.0f);
    EXPECT_EQ(table.entries,
        (std::vector<uint32_t> { rgb(0, 0, 0), rgb(255, 255, 0), rgb(255, 128, 0), rgb(255, 64, 0) }));
}

TEST(ColorGradientTableTest, FillsFromTheSinebowGenerator)
{
    ColorGradientModel model = sinebow();
    ColorGradientTable table(5, 0);
    model.fillTable(table, 0, 0.0f);
    ASSERT_EQ(table.entries.size(), 5u);
    EXPECT_EQ(table.entries[0], rgb(239, 18, 125, 0));
    // The generator's colours are cyclic, so the last entry equals the first. Its entries carry
    // alpha 0, unlike those from control points.
    EXPECT_EQ(table.entries[4], table.entries[0]);
    EXPECT_EQ(table.entries[2], rgb(16, 237, 130, 0));

    // A negative range runs the colours backwards.
    model.offset = 1.92;
    model.range = -1.0;
    ColorGradientTable reversed(5, 0);
    model.fillTable(reversed, 0, 0.0f);
    // Run backwards over the same cycle, entry 1 of five must match entry 3 of the forward table.
    EXPECT_EQ(reversed.entries[1], table.entries[3]);
}

TEST(ColorGradientTableTest, AlphaRampOverTheLowestEntries)
{
    ColorGradientModel model(true);
    ColorGradientTable table(4, 0);
    // The ramp covers half of the four entries: entry 1 gets 255 * 1 / 2 = 127.5, rounded to 128,
    // and entry 2 is already opaque. The colours themselves do not change.
    model.fillTable(table, 0, 0.5f);
    EXPECT_EQ(table.entries[0] >> 24, 0u);
    EXPECT_EQ(table.entries[1] >> 24, 128u);
    EXPECT_EQ(table.entries[2] >> 24, 255u);
    EXPECT_EQ(table.entries[1] & 0xFFFFFF, 0x00FFFFu);

    // A fraction above 1 ramps the whole table and no further.
    model.fillTable(table, 0, 1.5f);
    EXPECT_EQ(table.entries.size(), 4u);
    EXPECT_EQ(table.entries[3] >> 24, 128u); // 255 * 3 / 6
}

TEST(ColorGradientTableTest, FadeOutPartIsSolidUnlessInterpolationIsNone)
{
    const uint32_t background = rgb(200, 100, 50, 0);
    ColorGradientModel model(true);
    ColorGradientTable table(4096, 96);
    model.fillTable(table, background, 0.0f);
    // With interpolation on, the 96 fade-out entries hold the plain background, made opaque
    // although it was passed with alpha 0.
    ASSERT_EQ(table.entries.size(), 4096u);
    for (int i = 0; i < 96; ++i)
        ASSERT_EQ(table.entries[i], rgb(200, 100, 50)) << i;
    EXPECT_EQ(table.entries[96], rgb(0, 0, 0));

    model.setInterpolation(0);
    // Without interpolation the fade-out blends from the background to the first point, alpha
    // included: entry 48 of 96 is exactly half, and entry 95 gets 255 * 95 / 96 = 252.3.
    model.fillTable(table, background, 0.0f);
    EXPECT_EQ(table.entries[0], rgb(200, 100, 50, 0));
    EXPECT_EQ(table.entries[48], rgb(100, 50, 25, 128)); // halfway to the black first point
    EXPECT_EQ(table.entries[95] >> 24, 252u);
}

TEST(ColorGradientTableTest, GeneratorFadeOutRampsTowardsTheFirstGradientEntry)
{
    ColorGradientModel model = sinebow();
    ColorGradientTable table(6, 2);
    model.fillTable(table, rgb(0, 0, 0, 0), 0.0f);
    const uint32_t first = table.entries[2];
    EXPECT_EQ(table.entries[0], 0u);
    // The ramp aims at full opacity even though the generator's own entries have alpha 0: entry 1
    // of 2 gets 127.5, rounded to 128.
    EXPECT_EQ(table.entries[1] >> 24, 128u);
    for (int shift : { 0, 8, 16 })
        EXPECT_NEAR(double((table.entries[1] >> shift) & 255), ((first >> shift) & 255) / 2.0, 0.5) << shift;
}

TEST(ColorGradientTableTest, GammaChangesChannelsAndClearsAlpha)
{
    // Two equal points give a constant colour, so gamma alone decides the result: (128 / 255)^2 *
    // 255 = 64.25 gives 64, while 0 and 1 stay put. The fade-out entry passes through the same
    // step.
    ColorGradientModel model = gradientFrom("<ColorGradient><Sliders>"
                                            "<Slider pos=\"0\" r=\"0.50196078\" g=\"1\" b=\"0\"/>"
                                            "<Slider pos=\"1\" r=\"0.50196078\" g=\"1\" b=\"0\"/>"
                                            "</Sliders></ColorGradient>");
    model.gamma = 2.0;
    ColorGradientTable table(4, 1);
    model.fillTable(table, rgb(128, 0, 0), 0.0f);
    for (uint32_t entry : table.entries)
        EXPECT_EQ(entry >> 24, 0u);
    EXPECT_EQ(table.entries[0], rgb(64, 0, 0, 0));
    EXPECT_EQ(table.entries[2], rgb(64, 255, 0, 0));
}

TEST(ColorGradientTableTest, SizesOutOfRangeGiveADefinedTable)
{
    const struct {
        int table, fadeout;
        size_t expectedSize;
        int expectedFadeout;
    } cases[] = { { -3, 5, 0, 0 }, { 4, 10, 4, 4 }, { 4, -2, 4, 0 }, { 0, 0, 0, 0 } };
    // Here the sizes go in through the constructor, and each filling path, generator or points,
    // blended or not, must cope with empty and fully faded tables.
    for (bool generator : { false, true }) {
        for (uint32_t mode : { 0u, 1u }) {
            for (const auto& c : cases) {
                ColorGradientModel model(true);
                model.useGenerator = generator;
                model.setInterpolation(mode);
                ColorGradientTable table(c.table, c.fadeout);
                model.fillTable(table, rgb(10, 20, 30), 0.5f);
                EXPECT_EQ(table.entries.size(), c.expectedSize);
                EXPECT_EQ(table.numFadeoutEntries, c.expectedFadeout);
            }
        }
    }
    // Fade-out without gradient entries, or without control points, ramps to black.
    ColorGradientModel model = sinebow();
    ColorGradientTable table(4, 4);
    model.fillTable(table, rgb(200, 200, 200, 0), 0.0f);
    EXPECT_EQ(table.entries[2], rgb(100, 100, 100, 128));

    ColorGradientModel empty(false);
    empty.clearSliders();
    // Mode 0 is needed for the ramp, as the other modes fill this part with the solid background.
    // Entry 2 of 4 is halfway to black: 200 becomes 100 and alpha 128.
    empty.setInterpolation(0);
    empty.fillTable(table, rgb(200, 200, 200, 0), 0.0f);
    EXPECT_EQ(table.entries[2], rgb(100, 100, 100, 128));
}

} // namespace
