/*
 * Pins two lookups by window kind number, the commands of a kind and its name, and the empty
 * result both give just outside the table. The name test has to make the first getWindowName call
 * of its process, because that call settles the language.
 */
#include "Texts/MapTranslator.h"

#include "MainWindow/WindowTable/WindowTable.h"
#include "Profiles/ActionID.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ActionID;

TEST(WindowTable, CommandsOfEachKind)
{
    // The position in this list is the kind number, so the empty rows must stay: without the one
    // at 2, ID_VIEW_TIMERULER would move from 3 to 2.
    const std::vector<std::vector<int>> expected = {
        { ID_VIEW_PIANO, ID_VIEW_SPECTRUM_PIANO },
        { ID_VIEW_AMBITUSVIEW, ID_VIEW_SPECTRUM_AMBITUSVIEW },
        {},
        { ID_VIEW_TIMERULER },
        {},
        {},
        {},
        { ID_VIEW_WAVEVIEW },
        {},
        {},
        {},
        {},
        { ID_VIEW_VIDEO },
        { ID_TOOLBAR_ANALYZER_SPECTROGRAM },
        { ID_TOOLBAR_ANALYZER_SPECTRUM },
        { ID_VIEW_SHORTTERMAUDIO },
        { ID_VIEW_EGG_HISTORY },
        {},
        { ID_VIEW_VIBRATO },
        { ID_VIEW_VOWELCHART },
        { ID_VIEW_COLORLEGEND },
    };
    // An assertion, because the loop indexes the list by kind and must not run past its end.
    ASSERT_EQ(expected.size(), size_t(WindowTable::kWindowKindCount));
    for (int kind = 0; kind < WindowTable::kWindowKindCount; ++kind)
        EXPECT_EQ(WindowTable::getWindowCommands(kind), expected[kind]) << kind;
    EXPECT_TRUE(WindowTable::getWindowCommands(21).empty());
    EXPECT_TRUE(WindowTable::getWindowCommands(-1).empty());
}

// The names are translated once, by the first call, and keep that language.
TEST(WindowTable, NamesKeepTheLanguageOfTheFirstCall)
{
    {
        InstalledTranslator german({
            { { "WindowTable", "Piano" }, "Klavier" },
            { { "WindowTable", "Vowel Chart" }, "Vokaldiagramm" },
        });
        EXPECT_EQ(WindowTable::getWindowName(0), "Klavier");
    }
    EXPECT_EQ(WindowTable::getWindowName(0), "Klavier");
    // First asked for after the translator's block has ended, yet German: the first call
    // translated this name along with the one it returned.
    EXPECT_EQ(WindowTable::getWindowName(19), "Vokaldiagramm");
    // The translator had no entry for this text, so the source text remains.
    EXPECT_EQ(WindowTable::getWindowName(8), "Entire Analyzer Area");
    EXPECT_EQ(WindowTable::getWindowName(4), "WaveViewScale");
    EXPECT_EQ(WindowTable::getWindowName(20), "Color Legend");
    EXPECT_TRUE(WindowTable::getWindowName(21).isEmpty());
    EXPECT_TRUE(WindowTable::getWindowName(-1).isEmpty());
}
