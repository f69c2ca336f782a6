// The Fundamental Ranges page in the interface language: the built-in voice-range sets of the
// compiled-in defaults stand under their categories in that language, in the built-in order, and
// in the new language once the lists are translated again after a switch.
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"

#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Profiles/AmbitusDataTable.h"
#include "Profiles/SchemaComboRoles.h"
#include "TestSupport/BuiltInDefaults.h"
#include "TestSupport/ProgramCatalogue.h"
#include "Widgets/Texts/StringTableQt.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Language {
    const char* code; // null: English, the source language
    std::vector<std::string> categories;
};

const Language english { nullptr, { "Speaking Voice Ranges", "Singing Voice Ranges", "Planetary Tones" } };
const Language german { "de", { "Sprechstimmbereiche", "Stimmumfänge im Gesang", "Planetentöne" } };

class FundamentalRangesLanguage : public ::testing::Test {
protected:
    FundamentalRangesLanguage() { engine.createImplementation(nullptr, nullptr); }
    ~FundamentalRangesLanguage() override { AmbitusDataTable::instance() = AmbitusDataTable(); }

    // The program's catalogue of the language installed, and the content names translated anew.
    void choose(const Language& language)
    {
        catalogue.reset();
        if (language.code) {
            catalogue.emplace(QString::fromLatin1(language.code));
            ASSERT_TRUE(catalogue->installed()) << language.code;
        }
        strings.reloadStrings();
    }

    static void readDefaults()
    {
        AmbitusDataTable::instance() = AmbitusDataTable();
        ASSERT_TRUE(TestSupport::readBuiltInDefaults({ &AmbitusDataTable::instance() }));
    }

    // The category headings of a page made now, in the order shown.
    static std::vector<std::string> headings()
    {
        CustomizeAmbitusViewDialog page;
        std::vector<std::string> shown;
        for (int row = 0; row < page.schemeListCombo->count(); ++row)
            if (page.schemeListCombo->itemData(row, SchemaComboRoles::CategoryHeader).toBool())
                shown.push_back(page.schemeListCombo->itemText(row).toStdString());
        return shown;
    }

    AppEngine engine { false, true };
    std::optional<TestSupport::ProgramCatalogue> catalogue;
    StringTableQt strings;
};

TEST_F(FundamentalRangesLanguage, TheBuiltInCategoriesAreThoseOfTheLanguage)
{
    for (const Language& language : { english, german }) {
        SCOPED_TRACE(language.categories.front());
        ASSERT_NO_FATAL_FAILURE(choose(language));
        ASSERT_NO_FATAL_FAILURE(readDefaults());
        EXPECT_EQ(headings(), language.categories);
    }
}

TEST_F(FundamentalRangesLanguage, ASwitchTranslatesTheCategoriesAgain)
{
    ASSERT_NO_FATAL_FAILURE(choose(english));
    ASSERT_NO_FATAL_FAILURE(readDefaults());
    for (const Language& language : { german, english }) {
        SCOPED_TRACE(language.categories.front());
        ASSERT_NO_FATAL_FAILURE(choose(language));
        AmbitusDataTable::instance().retranslateNames();
        EXPECT_EQ(headings(), language.categories);
    }
}

} // namespace
