/*
 * Tests the translation of built-in content names such as voice and preset names, with a small
 * translator that knows two of them. reload() asks the installed translator for each built-in name
 * and builds the dictionary; translate() then answers from it and records each queried name with
 * its translation, or with an empty string if there was none. That record is separate from the
 * dictionary, outlives a reload and is what the CSV file is written from.
 */
#include "Widgets/Texts/ContentNames.h"
#include "Widgets/Texts/UserContentTranslator.h"

#include "Core/Xml/LoadableFromXML.h"
#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace {

class ContentTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Any other context gets a null string, which Qt reads as having no translation.
        if (QByteArray(context) != "UserContentTranslator")
            return QString();
        if (QByteArray(source) == "Alto")
            return QStringLiteral("Contralto");
        // Deliberately the same as the source, to test a translation that changes nothing.
        if (QByteArray(source) == "Jet")
            return QStringLiteral("Jet");
        return QString();
    }
};

class ContentTranslatorTest : public testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_language); }
    // Must happen before m_language is destroyed, as the application only keeps a pointer to it.
    void TearDown() override { QCoreApplication::removeTranslator(&m_language); }
    ContentTranslator m_language;
};

} // namespace

TEST(UserContentTranslator, SourceListHas216DistinctTexts)
{
    const auto names = builtInContentNames();
    EXPECT_EQ(names.size(), 216u);
    // A set drops duplicates, so equal sizes prove that no name is listed twice.
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    // Hyphen-minus and en dash are different texts.
    EXPECT_TRUE(distinct.count("de - female"));
    EXPECT_TRUE(distinct.count("de \xE2\x80\x93 Brenkel"));
    EXPECT_TRUE(distinct.count("it - Vardello"));
}

TEST(UserContentTranslator, WithoutTranslatorRecordsEveryNameWithEmptyAnswer)
{
    UserContentTranslator translator;
    translator.reload();
    EXPECT_TRUE(translator.dictionary().empty());
    EXPECT_EQ(translator.translate("Alto"), "Alto");
    EXPECT_EQ(translator.translate("My own preset"), "My own preset");
    ASSERT_EQ(translator.queriedNames().size(), 2u);
    // The name itself is returned to the caller, but the record holds an empty string to mark it
    // as untranslated.
    EXPECT_EQ(translator.queriedNames().at("Alto"), "");
}

TEST_F(ContentTranslatorTest, TranslatesExactNamesOnly)
{
    UserContentTranslator translator;
    translator.reload();
    EXPECT_EQ(translator.dictionary().size(), 1u) << "identical translations are not stored";
    struct Case {
        const char* name;
        const char* answer;
        const char* recorded;
    };
    // Matching is exact: a different case or a trailing space makes it another name. "Jet" is
    // recorded as empty because its translation is the same as the name.
    for (const Case& c : { Case { "Alto", "Contralto", "Contralto" }, Case { "Jet", "Jet", "" },
             Case { "alto", "alto", "" }, Case { "Alto ", "Alto ", "" } }) {
        EXPECT_EQ(translator.translate(c.name), c.answer) << c.name;
        EXPECT_EQ(translator.queriedNames().at(c.name), c.recorded) << c.name;
    }
}

TEST_F(ContentTranslatorTest, MergeFlagReturnsNamesUnchangedAndRecordsNothing)
{
    UserContentTranslator translator;
    translator.reload();
    // The flag is static and shared by the whole program, so it is reset before the checks and
    // can't leak into other tests.
    LoadableFromXML::s_mergeFlag = true;
    const std::string answer = translator.translate("Alto");
    LoadableFromXML::s_mergeFlag = false;
    EXPECT_EQ(answer, "Alto");
    EXPECT_TRUE(translator.queriedNames().empty());
}

TEST_F(ContentTranslatorTest, RecordKeepsLatestAnswerAcrossLanguages)
{
    UserContentTranslator translator;
    translator.reload();
    EXPECT_EQ(translator.translate("Alto"), "Contralto");
    QCoreApplication::removeTranslator(&m_language);
    translator.reload();
    EXPECT_TRUE(translator.dictionary().empty());
    // The reload has emptied the dictionary but not the record; the old answer stays until the
    // name is queried again.
    EXPECT_EQ(translator.queriedNames().at("Alto"), "Contralto");
    EXPECT_EQ(translator.translate("Alto"), "Alto");
    EXPECT_EQ(translator.queriedNames().at("Alto"), "");
    EXPECT_EQ(translator.queriedNames().size(), 1u);
}

TEST_F(ContentTranslatorTest, WritesQueriedCsvWithBomInByteOrder)
{
    UserContentTranslator translator;
    translator.reload();
    // Queried in reverse order on purpose: the file must list "Alto" first, sorted by bytes and
    // not by time of query.
    translator.translate("Jet");
    translator.translate("Alto");
    TestSupport::TempDir dir;
    const std::string path = dir.file("usercontentTranslations.queried.csv").string();
    // The file exists beforehand, to show that writing replaces it rather than appending.
    TestSupport::writeFile(path, "old content that must go away\n");
    translator.writeQueriedCsv(path.c_str());
    EXPECT_EQ(TestSupport::readFile(path), "\xEF\xBB\xBF\"Alto\",\"Contralto\"\n\"Jet\",\"\"\n");
    // A folder that does not exist is skipped silently.
    translator.writeQueriedCsv((dir.path() / "missing" / "x.csv").string().c_str());
}
