/*
 * Checks the table of axis texts: the full title, its split over lines and words, the unit, a
 * suffix and a sample text, each indexed by axis kind. The built table is shared and kept between
 * calls; axisTitleTable(true) builds it anew with the translators installed at that moment. Each
 * test therefore starts with a forced rebuild, and the one that installs a translator removes it
 * and rebuilds once more, leaving English texts behind.
 */
#include "Views/Time/Axes/AxisTitleTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Translations of a few titles in the context "QObject".
class MapTranslator : public QTranslator {
public:
    explicit MapTranslator(QHash<QString, QString> texts)
        : texts(std::move(texts))
    {
    }
    // A QTranslator without a loaded file calls itself empty, and installTranslator() then returns
    // false and sends no language change event.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string, here or for an unknown source below, means "no translation", and Qt falls
        // back to the source text.
        if (qstrcmp(context, "QObject") != 0)
            return {};
        return texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> texts;
};

} // namespace

TEST(AxisTitleTable, EnglishColumns)
{
    const AxisTitleTable& t = axisTitleTable(true);
    // Kind 7 shows a long title: one word per line, the third in words, and "(Hz)" as suffix. In
    // kind 11 the underscore keeps two words on one line and is shown as a space.
    struct Case {
        int kind;
        const char *full, *line1, *line2, *unit, *suffix, *sample;
        QStringList words;
    } cases[] = {
        { 0, "Time (s)", "Time", "(s)", "s", "", "00.000", {} },
        { 2, "Time (h:m:s)", "Time", "(h:m:s)", "h:m:s", "", "10:00:00.000", {} },
        { 3, "Frequency (Hz)", "Frequency", "(Hz)", "Hz", "", "200000", {} },
        { 5, "dB", "dB", "", "", "", "-144", {} },
        { 6, "Amplitude", "Amplitude", "", "", "", "-1.00", {} },
        { 7, "First Resonance Frequency", "First", "Resonance", "Resonance", "(Hz)", "9999", { "Frequency" } },
        { 10, "Contact Quotient", "Contact", "Quotient", "Quotient", "", "1.00", {} },
        { 11, "EGG cycle_time", "EGG", "cycle time", "cycle time", "", "1.00", {} },
        { 13, "Vibrato Rate (Hz)", "Vibrato", "Rate", "Hz", "", "", { "(Hz)" } },
        { 15, "Distance (m)", "Distance", "(m)", "m", "", "100", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(t.fullTitle[c.kind], QString::fromUtf8(c.full));
        EXPECT_EQ(t.titleLine1[c.kind], QString::fromUtf8(c.line1));
        EXPECT_EQ(t.titleLine2[c.kind], QString::fromUtf8(c.line2));
        EXPECT_EQ(t.unitText[c.kind], QString::fromUtf8(c.unit));
        EXPECT_EQ(t.titleSuffix[c.kind], QString::fromUtf8(c.suffix));
        EXPECT_EQ(t.sampleText[c.kind], QString::fromUtf8(c.sample));
        EXPECT_EQ(t.titleWords[c.kind], c.words);
    }
}

TEST(AxisTitleTable, TranslationsAndForcedRebuild)
{
    axisTitleTable(true);
    MapTranslator translator({
        { "Frequency (Hz)", QString::fromUtf8("周波数 \uFF08ヘルツ\uFF09 ") },
        { "First Resonance Frequency", "Erste Resonanz" },
        { "Time (s)", "  Zeit   (s)" },
        { "dB", "Dezibel" },
    });
    QCoreApplication::installTranslator(&translator);

    // Without force the built table stays as it is.
    EXPECT_EQ(axisTitleTable().fullTitle[3], "Frequency (Hz)");

    const AxisTitleTable& t = axisTitleTable(true);
    // Full-width brackets delimit a unit just as ASCII ones do. Kind 7 borrows its suffix from the
    // frequency title, brackets included, as its own translation has none.
    EXPECT_EQ(t.unitText[3], QString::fromUtf8("ヘルツ"));
    EXPECT_EQ(t.titleSuffix[7], QString::fromUtf8("\uFF08ヘルツ\uFF09"));
    EXPECT_EQ(t.titleLine1[7], "Erste");
    EXPECT_EQ(t.titleLine2[7], "Resonanz");
    EXPECT_TRUE(t.titleWords[7].isEmpty());
    // Extra spaces around and between the words are dropped.
    EXPECT_EQ(t.titleLine1[0], "Zeit");
    EXPECT_EQ(t.titleLine2[0], "(s)");
    EXPECT_EQ(t.unitText[0], "s");
    // Stays as it is although the translator offers a text for it.
    EXPECT_EQ(t.fullTitle[5], "dB");

    QCoreApplication::removeTranslator(&translator);
    const AxisTitleTable& english = axisTitleTable(true);
    EXPECT_EQ(english.titleWords[7], QStringList { "Frequency" });
    EXPECT_EQ(english.titleSuffix[7], "(Hz)");
}
