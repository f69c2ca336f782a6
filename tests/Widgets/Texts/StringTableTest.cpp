/*
 * Tests the numbered UI texts: looking them up, formatting them printf-style and swapping them for
 * another language. A table registers itself as the current one when constructed, and the static
 * calls of StringTable and UiTextProvider then answer from it, so each test keeps its table alive
 * in a local variable. Translations come from a map-backed QTranslator that is installed for one
 * scope; a table picks them up only when reloadStrings() is called.
 */
#include "Widgets/Texts/NullStringTable.h"
#include "Widgets/Texts/StringTableQt.h"

#include "Core/Text/UiTextProvider.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {

// A translator with a few texts of its own, standing in for a language file.
class MapTranslator : public QTranslator {
public:
    explicit MapTranslator(std::map<std::pair<QString, QString>, QString> texts) : m_texts(std::move(texts)) {}
    // The base class would report itself empty, since no language file has been loaded into it.
    bool isEmpty() const override { return false; }
    // Looks up the pair of context and source text; plural forms and disambiguation are ignored. A
    // null string for an unknown pair tells Qt that there is no translation, and the source text
    // is used.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const auto found = m_texts.find({ QString::fromUtf8(context), QString::fromUtf8(source) });
        return found == m_texts.end() ? QString() : found->second;
    }

private:
    std::map<std::pair<QString, QString>, QString> m_texts;
};

// Ties the installation to a scope, so that a test which returns early through a failed ASSERT
// leaves no translator behind for the next one.
class InstalledTranslator {
public:
    explicit InstalledTranslator(std::map<std::pair<QString, QString>, QString> texts)
        : m_translator(std::move(texts))
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    // Runs before m_translator is destroyed, so the application never holds a pointer to a dead
    // translator.
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&m_translator); }

private:
    MapTranslator m_translator;
};

} // namespace

// Goes through every number from 0 to kCount - 1, then pins a few known texts, so that a shifted
// numbering shows up as well. Pitch and PitchReadout are two numbers with the same text.
TEST(StringTableQt, WithoutTranslatorEveryTextIsItsSource)
{
    StringTableQt table;
    for (uint32_t id = 0; id < StringTable::kCount; ++id)
        EXPECT_EQ(table.getString(id), QString::fromUtf8(StringTable::sourceText(id))) << id;
    EXPECT_EQ(table.getString(StringTable::Mono), "Mono");
    EXPECT_EQ(table.getString(StringTable::VibratoShimmer), "Vibrato Shimmer");
    EXPECT_EQ(table.getString(StringTable::Pitch), table.getString(StringTable::PitchReadout));
    EXPECT_EQ(table.getString(58), "There is not enough display memory for a window of this size.\n"
                                   "Close other applications or lower the screen resolution.");
}

// The inner scope ends the table's life in the middle of the test. Afterwards neither StringTable
// nor UiTextProvider may still refer to it, and a lookup by number gives an empty text instead of
// failing.
TEST(StringTableQt, IsCurrentWhileItLivesAndServesCore)
{
    {
        StringTableQt table;
        EXPECT_EQ(StringTable::instance(), &table);
        EXPECT_EQ(StringTable::stringById(StringTable::Stereo), "Stereo");
        EXPECT_EQ(UiTextProvider::text(StringTable::Stereo), "Stereo");
        const QMetaObject* meta = table.metaObject();
        EXPECT_STREQ(meta->className(), "StringTableQt");
        // A non-null answer shows that StringTable is part of the meta-object inheritance chain,
        // not just a C++ base.
        EXPECT_NE(table.qt_metacast("StringTable"), nullptr);
    }
    EXPECT_EQ(StringTable::instance(), nullptr);
    EXPECT_EQ(UiTextProvider::installed(), nullptr);
    EXPECT_TRUE(StringTable::stringById(StringTable::Stereo).isEmpty());
}

TEST(StringTableQt, StdStringIsUtf8AndReplacesContent)
{
    StringTableQt table;
    // Longer than a short text would be, and not empty, so that appending or leaving a tail behind
    // would be noticed.
    std::string out = "previous content that is longer";
    table.getStdString(148, out);
    EXPECT_EQ(out, "Solf\xC3\xA8ge - do re mi fa sol la si");
    QString text = "old";
    table.formatString(StringTable::ChannelCount, &text, 6);
    EXPECT_EQ(text, "6 channels");
}

TEST(StringTableQt, FormatsWithPrintfArguments)
{
    StringTableQt table;
    std::string out = "x";
    QString text = "y";
    // No fixed buffer: a long argument comes through whole.
    const std::string longName(5000, 'n');
    // The formatters share out and text, so each one fills its variable and returns a copy at
    // once. They run one after another in the loop below. Rounding follows printf: 12.34 becomes
    // 12.3 with one decimal, and 0.0025 becomes 0.003 with three.
    const struct {
        const char* name;
        std::function<QString()> format;
        QString expected;
    } cases[] = {
        { "strings and whole numbers",
            [&] {
                table.formatStdString(StringTable::FrequencyScaleDescription, &out, "C2", "C8", 65, 4186, "log");
                return QString::fromStdString(out);
            },
            "C2-C8 / 65-4186 Hz; log" },
        { "two whole numbers",
            [&] {
                table.formatStdString(StringTable::HoursAndMinutes, &out, 2, 5);
                return QString::fromStdString(out);
            },
            "2 hours and 5 minutes" },
        { "a negative number",
            [&] {
                table.formatStdString(StringTable::MinutesCount, &out, -3);
                return QString::fromStdString(out);
            },
            "-3 minutes" },
        { "a short, promoted to int",
            [&] {
                // Variadic arguments undergo the default promotions, so the short arrives as an
                // int and matches an integer placeholder.
                table.formatStdString(StringTable::TakeNumber, &out, short(12));
                return QString::fromStdString(out);
            },
            "take 12" },
        { "a double, a unit and a time",
            [&] {
                table.formatStdString(StringTable::TimeRemaining, &out, 12.34, "MB", "0:05");
                return QString::fromStdString(out);
            },
            "12.3 MB remaining (0:05)" },
        { "a float, promoted to double",
            [&] {
                // By the same rule the float arrives as a double.
                table.formatString(StringTable::SelectionLength, &text, 1.5f);
                return text;
            },
            "<strong>Length:</strong> 1.500s" },
        { "UTF-8 and a long string",
            [&] {
                // The name goes in as a C string, so longName must stay alive for the call. The
                // two escaped bytes are one UTF-8 character and must come out unbroken.
                table.formatStdString(StringTable::DeleteRange, &out, longName.c_str(), "\xC3\xA8");
                return QString::fromStdString(out);
            },
            QString::fromStdString("Delete " + longName + " - \xC3\xA8") },
        { "a UTF-8 path",
            [&] {
                table.formatString(StringTable::CouldNotCreateTheFolder, &text, "/tmp/caf\xC3\xA9");
                return text;
            },
            QString::fromUtf8("Could not create the folder '/tmp/caf\xC3\xA9'. Please select another folder.") },
        { "two doubles, by number",
            [&] { return StringTable::formatById(StringTable::SelectionPeriod, 0.0025, 400.0); },
            "<strong>Period:</strong> 0.003s (<strong>Frequency:</strong> 400.00 Hz)" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(StringTableQt, FormatsTheTextOfTheCurrentLanguage)
{
    StringTableQt table;
    // The source texts are the keys, placeholders included. The translations keep the same
    // placeholders in the same order, because the arguments are passed by position.
    InstalledTranslator german({ { { "StringTableQt", "Delete %s - %s" }, "%s bis %s l\u00f6schen" },
        { { "StringTableQt", "%i channels" }, "%i Kan\u00e4le" } });
    // Needed because the table was built before the translator was installed and still holds the
    // source texts.
    table.reloadStrings();
    std::string out;
    table.formatStdString(StringTable::DeleteRange, &out, "0.500", "1.250");
    EXPECT_EQ(out, "0.500 bis 1.250 l\xC3\xB6schen");
    QString text;
    table.formatString(StringTable::ChannelCount, &text, 4);
    EXPECT_EQ(text, QString::fromUtf8("4 Kan\u00e4le"));
    EXPECT_EQ(StringTable::formatById(StringTable::ChannelCount, 3), QString::fromUtf8("3 Kan\u00e4le"));
}

TEST(StringTableQt, ReloadTakesNewLanguageAndKeepsHandedOutTexts)
{
    StringTableQt table;
    // Kept across the reload to show that a text already handed out doesn't change with the
    // language.
    const QString before = table.getString(StringTable::Mono);
    InstalledTranslator german({ { { "StringTableQt", "Mono" }, "Mono (de)" },
        { { "StringTableQt", "Pitch:" }, "Tonh\u00f6he:" },
        { { "UserContentTranslator", "Alto" }, "Alt" } });
    // Installing a translator alone changes nothing yet.
    EXPECT_EQ(table.getString(StringTable::Mono), "Mono");
    table.reloadStrings();
    EXPECT_EQ(table.getString(StringTable::Mono), "Mono (de)");
    EXPECT_EQ(table.getString(StringTable::Pitch), QString::fromUtf8("Tonh\u00f6he:"));
    EXPECT_EQ(table.getString(StringTable::PitchReadout), table.getString(StringTable::Pitch));
    // The translator has no entry for this one, so it stays at its source text after the reload.
    EXPECT_EQ(table.getString(StringTable::Stereo), "Stereo");
    // Content names are looked up under a context of their own, and the same reload refreshes
    // them.
    EXPECT_EQ(table.translateContentName("Alto"), "Alt");
    EXPECT_EQ(before, "Mono");
}

TEST(StringTableQt, OutOfRangeNumberGivesEmptyText)
{
    StringTableQt table;
    // kCount is the first number past the end, as valid ones run from 0 to kCount - 1.
    EXPECT_TRUE(table.getString(StringTable::kCount).isEmpty());
    // An unknown number clears the output instead of leaving the old content in place.
    std::string out = "kept?";
    table.getStdString(1000, out);
    EXPECT_EQ(out, "");
}

// The null table becomes the current one too, but writes to no output argument, so a caller's
// default text survives. Only the call that returns a text by value has nothing to keep and gives
// an empty one.
TEST(NullStringTable, LeavesOutputsAndNamesAlone)
{
    NullStringTable table;
    EXPECT_EQ(StringTable::instance(), &table);
    QString text = "default";
    table.getStringInto(StringTable::Mono, text);
    EXPECT_EQ(text, "default");
    std::string out = "default";
    table.formatStdString(StringTable::ChannelCount, &out, 3);
    EXPECT_EQ(out, "default");
    EXPECT_TRUE(table.getString(StringTable::Mono).isEmpty());
    EXPECT_EQ(table.translateContentName("Alto"), "Alto");
}
