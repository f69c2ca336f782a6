// The lists after a change of the user-interface language: read in English from the compiled-in
// defaults and switched to German, every list shows the rows a start in German shows, the active
// voice-range set (whose names the staff view paints) carries the German range names, and the
// views are told; back in English the English rows return.
#include "App/Languages/ListRetranslation.h"
#include "App/Languages/LanguageManager.h"
#include "App/Settings/AppSettingsProfiles.h"
#include "Core/Files/TextFiles.h"
#include "Core/Listeners/CustomUIListener.h"
#include "Core/Listeners/CustomUIListenerList.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Guides/VowelChart/IPAChartSchemaManager.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/AnalyzerDataTable.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaEditorBase.h"
#include "Profiles/ToneGeneratorPresetTable.h"
#include "Settings/Guides/AmbitusData.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QComboBox>
#include <QSettings>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows a combo of the list shows.
template <class T, class Manager> class ListRows : public SchemaEditorBase<T, QComboBox, Manager> {
public:
    // Filling the combo in the constructor makes rows() usable at once. The two overrides are
    // empty because the rows are only read, and selecting one must change no settings.
    explicit ListRows(const Manager& list)
        : SchemaEditorBase<T, QComboBox, Manager>(list)
    {
        this->reload(false);
    }
    void applySchema(const T&) override { }
    void schemaApplied() override { }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < this->comboBox()->count(); ++row)
            texts.push_back(this->comboBox()->itemText(row).toStdString());
        return texts;
    }
};

// Deduces the element type and categorization from the list passed in, and accepts only lists
// whose managers use TranslateNames. The combo lives just for this call; the rows come back as
// copies.
template <class T, class Categorization>
std::vector<std::string> rowsOf(const SchemaManager<T, Categorization, TranslateNames>& list)
{
    return ListRows<T, SchemaManager<T, Categorization, TranslateNames>>(list).rows();
}

// Fills the given lists from the compiled-in settings file. They are registered with the profile
// before the text is parsed, and take their values only in the final apply step. The profile is
// local while the lists belong to the caller. A failed ASSERT leaves this helper only, not the
// test that called it.
void readDefaults(const std::vector<LoadableFromXML*>& lists)
{
    QString text;
    ASSERT_TRUE(IO::readTextFile(QStringLiteral(":/res/DefaultSettings.tsy"), text));
    const std::string utf8 = text.toStdString();
    Profile profile;
    // Declared before the parsing and kept until the function returns, so that loading and
    // applying both run under it.
    CLocaleGuard guard;
    for (LoadableFromXML* list : lists)
        profile.addElement(list);
    ASSERT_TRUE(profile.loadFromText(utf8.c_str()));
    profile.applyProfileToObjects(true);
}

class Listener : public CustomUIListener {
public:
    void customUIChanged() override { ++told; }
    int told = 0;
};

class ListRetranslationTest : public ::testing::Test {
protected:
    ~ListRetranslationTest() override { QSettings().remove(QStringLiteral("application/language")); }

    void choose(int language)
    {
        // The order matters: the catalogue of the new language has to be installed before the
        // string table reads its texts again. Lists already filled are not touched here; that is
        // left to ListRetranslation::apply.
        languages.setLanguage(language);
        languages.installTranslators(false);
        strings.reloadStrings();
    }

    // Every list's rows, and the active set's range names.
    struct Shown {
        std::vector<std::vector<std::string>> lists;
        std::vector<std::string> ranges;
    };
    // Takes the lists as parameters so that the program's shared ones and freshly read ones go
    // through the same code. Two results can then be compared list by list, in the order used
    // here.
    static Shown shown(const AmbitusDataTable& voiceRanges, const AnalyzerDataTable& analysis,
        const ToneGeneratorPresetTable& tones, const SettingsSchemaManager& profiles,
        const ColorMapTable& colourMaps, const IPAChartSchemaManager& vowelCharts,
        const Options::AmbitusData& active)
    {
        Shown result { { rowsOf(voiceRanges), rowsOf(analysis), rowsOf(tones), rowsOf(profiles),
                           rowsOf(colourMaps), rowsOf(vowelCharts) },
            {} };
        for (const Options::AmbitusData::Range& range : active.ranges)
            result.ranges.push_back(range.displayName);
        return result;
    }
    static Shown shownByTheProgram()
    {
        return shown(AmbitusDataTable::instance(), AnalyzerDataTable::instance(),
            ToneGeneratorPresetTable::instance(), AppSettingsProfiles::list(), ColorMapTable::instance(),
            IPAChartSchemaManager::instance(), Options::AmbitusData::active());
    }
    // What a start in the chosen language shows: the defaults read afresh.
    static Shown shownByAStart()
    {
        // New lists instead of the shared instances, so that reading the defaults does not disturb
        // the state under test. The names come out in the language chosen at this moment, so
        // choose() has to run first.
        AmbitusDataTable voiceRanges;
        AnalyzerDataTable analysis;
        ToneGeneratorPresetTable tones;
        SettingsSchemaManager profiles;
        ColorMapTable colourMaps;
        IPAChartSchemaManager vowelCharts;
        readDefaults({ &voiceRanges, &analysis, &tones, &profiles, &colourMaps, &vowelCharts });
        // Stands in for the program's active set, as a copy of the current one; the shared active
        // set is left alone.
        Options::AmbitusData active = *voiceRanges.current();
        return shown(voiceRanges, analysis, tones, profiles, colourMaps, vowelCharts, active);
    }

    LanguageManager languages;
    StringTableQt strings;
    CustomUIListenerList listeners;
};

TEST_F(ListRetranslationTest, TheListsAndTheActiveVoiceRangesShowWhatAStartInTheLanguageShows)
{
    choose(1);
    readDefaults({ &AmbitusDataTable::instance(), &AnalyzerDataTable::instance(),
        &ToneGeneratorPresetTable::instance(), &AppSettingsProfiles::list(), &ColorMapTable::instance(),
        &IPAChartSchemaManager::instance() });
    // Reading the defaults fills the table only. This step copies the current set into the active
    // one, whose range names are compared below.
    AmbitusDataTable::instance().applyCurrentToActive();
    const Shown english = shownByTheProgram();
    ASSERT_EQ(english.lists.size(), 6u);
    for (const std::vector<std::string>& rows : english.lists)
        ASSERT_FALSE(rows.empty());

    choose(2);
    // Created after the language was chosen, so the count of 1 comes from apply() alone.
    Listener staffView;
    ListRetranslation::apply();
    EXPECT_EQ(staffView.told, 1) << "the views that paint the names are told";
    const Shown german = shownByAStart();
    const Shown switched = shownByTheProgram();
    for (size_t i = 0; i < german.lists.size(); ++i) {
        SCOPED_TRACE(i);
        // Guards the comparison after it: if the German catalogue were missing, both sides would
        // hold the same English rows and the equality would prove nothing.
        EXPECT_NE(german.lists[i], english.lists[i]) << "the list has German rows";
        EXPECT_EQ(switched.lists[i], german.lists[i]);
    }
    EXPECT_EQ(switched.ranges, german.ranges);
    EXPECT_NE(switched.ranges, english.ranges);

    choose(1);
    // The defaults are not read again before this, so the English names have to be recoverable
    // from lists that now show German ones. An apply() that translated the displayed text in place
    // would lose them.
    ListRetranslation::apply();
    const Shown back = shownByTheProgram();
    EXPECT_EQ(back.lists, english.lists);
    EXPECT_EQ(back.ranges, english.ranges);
}

} // namespace
