// Built-in names in the user's language: on Settings > Fundamental Ranges the voice-range sets
// stand under the categories of that language, in their built-in order; Settings > Fonts and
// Colors names the analyzer view's colours in it; the quality box of Export View as Video offers
// its qualities in it. Switched to German and back to English on Settings > Advanced, the views
// look as they did before the switch, the frequency scale's title whole.
#include "RemoteProgramTest.h"

#include "Pictures.h"
#include "Polling.h"

#include <QImage>
#include <QJsonArray>
#include <QRect>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* name;
    // For language.set; null: the fresh home's language, English.
    const char* code;
    std::string settingsTitle;
    std::string exportTitle;
    std::vector<std::string> categories;
    std::string analyzerView;
    std::vector<std::string> qualities;
};

const Language english { "English", nullptr, "Settings", "Export View as Video",
    { "Speaking Voice Ranges", "Singing Voice Ranges", "Planetary Tones" }, "Analyzer View",
    { "Low", "Medium", "High", "Very High" } };
const Language german { "German", "de", "Einstellungen", "Ansicht als Video exportieren",
    { "Sprechstimmbereiche", "Stimmumfänge im Gesang", "Planetentöne" }, "Analyseansicht",
    { "Niedrig", "Mittel", "Hoch", "Sehr hoch" } };

bool isShownCombo(const Accessible& node)
{
    return node.role() == ATSPI_ROLE_COMBO_BOX && node.showing();
}

bool isCell(const Accessible& node, const std::string& name)
{
    return node.role() == ATSPI_ROLE_TABLE_CELL && node.name() == name;
}

class TranslatedNames : public RemoteProgramTest {
protected:
    // The program in a fresh home on a recording, in the language.
    void startIn(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
        if (language.code)
            ASSERT_FALSE(remote.result("language.set", { { "code", language.code } }).isEmpty())
                << remote.lastReply();
    }

    // The Settings window on the page of that help id, once it shows.
    std::optional<Accessible> settingsPage(const Language& language, const char* helpPageId)
    {
        if (remote.result("options.show", { { "helpPageId", helpPageId } }).isEmpty()) {
            ADD_FAILURE() << remote.lastReply();
            return std::nullopt;
        }
        std::optional<Accessible> settings;
        if (!waitUntil([&] { return (settings = window(language.settingsTitle)).has_value(); },
                Deadlines::reaction))
            ADD_FAILURE() << describeWindows();
        return settings;
    }

    // The category headings of the showing preset box whose entries stand indented under them.
    static std::vector<std::string> headings(const Accessible& window)
    {
        for (const Accessible& combo : window.findAll(isShownCombo)) {
            const std::vector<std::string> rows = comboRows(combo);
            if (std::none_of(rows.begin(), rows.end(), [](const std::string& row) { return row.starts_with("  "); }))
                continue;
            std::vector<std::string> shown;
            for (const std::string& row : rows)
                if (!row.starts_with("  "))
                    shown.push_back(row);
            return shown;
        }
        return {};
    }
};

class TranslatedNamesIn : public TranslatedNames, public testing::WithParamInterface<Language> { };

TEST_P(TranslatedNamesIn, SettingsAndTheVideoExportShowTheBuiltInNames)
{
    const Language& language = GetParam();
    ASSERT_NO_FATAL_FAILURE(startIn(language));

    std::optional<Accessible> settings = settingsPage(language, "ref-settings-fundamentalRanges");
    ASSERT_TRUE(settings);
    std::vector<std::string> shown;
    EXPECT_TRUE(waitUntil([&] { return (shown = headings(*settings)) == language.categories; }, Deadlines::reaction))
        << testing::PrintToString(shown) << "\n" << settings->describe(8);

    settings = settingsPage(language, "ref-settings-fonts-and-colors");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(waitUntil(
        [&] {
            return settings->find([&](const Accessible& n) { return isCell(n, language.analyzerView); }, 20)
                .has_value();
        },
        Deadlines::reaction))
        << "no row \"" << language.analyzerView << "\"";
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    ASSERT_FALSE(remote.result("action.trigger", { { "name", "ID_FILE_EXPORTANIMATION" } }).isEmpty())
        << remote.lastReply();
    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window(language.exportTitle)).has_value(); }, Deadlines::reaction))
        << describeWindows();
    std::vector<std::vector<std::string>> boxes;
    EXPECT_TRUE(waitUntil(
        [&] {
            boxes.clear();
            for (const Accessible& combo : dialog->findAll(isShownCombo))
                boxes.push_back(comboRows(combo));
            return std::find(boxes.begin(), boxes.end(), language.qualities) != boxes.end();
        },
        Deadlines::reaction))
        << "no box offers " << testing::PrintToString(language.qualities) << "; the boxes offer "
        << testing::PrintToString(boxes);
}

INSTANTIATE_TEST_SUITE_P(, TranslatedNamesIn, testing::Values(english, german),
    [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

// The switch back is made on the Advanced page, by its Language row, as a user makes it.
TEST_F(TranslatedNames, TheViewsLookAsBeforeAfterASwitchToGermanAndBack)
{
    ASSERT_NO_FATAL_FAILURE(startIn(english));
    const auto drawn = [](const QImage& views) {
        return Pictures::colourfulFraction(Pictures::spectrogram(views)) >= Pictures::drawnSpectrogram;
    };
    QImage before;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabProgramViews("before"); }, drawn, before))
        << "the views do not settle; see before.png";

    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    QImage switched;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return grabProgramViews("german"); }, drawn, switched))
        << "see german.png";
    // Else the pictures could not tell a language from the other.
    ASSERT_GT(Pictures::differingFraction(before, switched, 48), 0.0) << "see before.png and german.png";

    std::optional<Accessible> settings = settingsPage(german, "ref-settings-advanced");
    ASSERT_TRUE(settings);
    std::optional<Accessible> value;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto grid = settings->find(
                [](const Accessible& n) { return n.role() == ATSPI_ROLE_TREE && n.showing(); }, 20);
            const std::vector<Accessible> cells = grid ? grid->children() : std::vector<Accessible> {};
            for (size_t i = 0; i + 1 < cells.size(); ++i)
                if (isCell(cells[i], "Sprache / Switch language"))
                    value = cells[i + 1];
            return value.has_value();
        },
        Deadlines::reaction))
        << settings->describe(8);
    const auto place = value->extents();
    ASSERT_TRUE(place) << value->describe(0);
    // A click opens the row's editor, which no accessibility client is shown: it is there once
    // the cell has settled to another look. It takes the keys: up to the first of the sixteen
    // entries (the system's language), then down to English.
    const QRect cell(place->x, place->y, place->width, place->height);
    const QImage closed = screen().grab(cell);
    screen().click(cell.center().x(), cell.center().y());
    QImage editor;
    ASSERT_TRUE(Pictures::waitForSettled([&] { return screen().grab(cell); },
        [&](const QImage& shown) { return Pictures::differingFraction(closed, shown, 48) > 0.0; }, editor))
        << "the Language row opens no editor";
    for (int entry = 0; entry < 16; ++entry)
        screen().pressKeys("Up");
    screen().pressKeys("Down");
    // The page applies the row by itself a moment later; the language step opens Settings anew.
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QJsonValue& entry : remote.call("language.list").value("result").toArray())
                if (entry.toObject().value("current").toBool())
                    return entry.toObject().value("code").toString() == QStringLiteral("en");
            return false;
        },
        Deadlines::reaction))
        << remote.lastReply();
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    QImage after;
    EXPECT_TRUE(Pictures::waitForSettled([&] { return grabProgramViews("after"); },
        [&](const QImage& views) { return Pictures::differingFraction(before, views, 48) == 0.0; }, after))
        << Pictures::differingFraction(before, after, 48)
        << " of the pixels differ from those before the switch; see before.png and after.png";
}

} // namespace
