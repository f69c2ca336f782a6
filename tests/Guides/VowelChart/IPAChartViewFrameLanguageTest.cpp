// The vowel chart's dock after a change of the user-interface language: once the program tells it,
// its combo shows the profiles and the command rows in the new language, the current profile
// stays chosen, and the chart shows its axis titles in the new language, as a dock made in that
// language shows them.
#include "Guides/VowelChart/IPAChartViewFrame.h"

#include "Core/Text/UiTextProvider.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/VowelChartPanel.h"
#include "Profiles/SchemaComboRoles.h"
#include "Views/Time/Axes/AxisTitleTable.h"
#include "VowelChartFrameFixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// German texts of the program's translations, for the few the dock shows.
class GermanTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const std::map<std::pair<std::string, std::string>, QString> texts {
            { { "QObject", "Edit Vowel Chart" }, QStringLiteral("Vokaldiagramm bearbeiten") },
            { { "MainWindow_Actions", "Reset Zoom" }, QStringLiteral("Zoom zurücksetzen") },
            { { "QObject", "First Resonance Frequency" }, QStringLiteral("Erste Resonanzfrequenz") },
            { { "QObject", "Second Resonance Frequency" }, QStringLiteral("Zweite Resonanzfrequenz") },
        };
        const auto found = texts.find({ context, source });
        return found == texts.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }
};

// German names of built-in content, as the string table gives them.
class GermanContentNames : public UiTextProvider {
public:
    QString getString(int) const override { return QString(); }
    std::string translateContentName(const std::string& text) const override
    {
        static const std::map<std::string, std::string> names { { "it - Vardello", "it – Vardello" },
            { "after Olvando Vardello", "nach Olvando Vardello" }, { "de - male", "de – männlich" } };
        const auto found = names.find(text);
        return found == names.end() ? text : found->second;
    }
};

class VowelChartFrameLanguage : public VowelChartTest::FrameFixture {
protected:
    void TearDown() override
    {
        other.reset();
        UiTextProvider::install(nullptr);
        QCoreApplication::removeTranslator(&translator);
        axisTitleTable(true);
        FrameFixture::TearDown();
    }

    // Installs the German texts as the program's language change does before it tells the lists.
    void switchToGerman()
    {
        QCoreApplication::installTranslator(&translator);
        UiTextProvider::install(&contentNames);
        axisTitleTable(true);
    }

    static QComboBox* comboOf(const IPAChartViewFrame& dock) { return dock.panel()->m_schemeList; }
    static std::vector<std::string> rowsOf(const IPAChartViewFrame& dock)
    {
        std::vector<std::string> rows;
        for (int row = 0; row < comboOf(dock)->count(); ++row)
            rows.push_back(comboOf(dock)->itemText(row).toStdString());
        return rows;
    }

    GermanTranslator translator;
    GermanContentNames contentNames;
    std::unique_ptr<IPAChartViewFrame> other;
};

TEST_F(VowelChartFrameLanguage, TheDockShowsTheNewLanguageOnceTold)
{
    const QImage english = frame->view()->chartLayer();
    const IPAChartData shown = host.chart;
    switchToGerman();
    host.languageChange.run();

    QComboBox* combo = comboOf(*frame);
    EXPECT_EQ(combo->currentText().toStdString(), "  it – Vardello");
    EXPECT_EQ(combo->currentData(SchemaComboRoles::EntryName).toString().toStdString(), "it - Vardello")
        << "the profile chosen before stays chosen";
    EXPECT_EQ(
        combo->currentData(SchemaComboRoles::Description).toString().toStdString(), "nach Olvando Vardello");
    const std::vector<std::string> rows = rowsOf(*frame);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "  de – männlich"), rows.end())
        << testing::PrintToString(rows);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[rows.size() - 2], "Vokaldiagramm bearbeiten");
    EXPECT_EQ(rows.back(), "Zoom zurücksetzen");
    EXPECT_EQ(host.chart.vowels, shown.vowels) << "the chart keeps its vowels";
    EXPECT_NE(frame->view()->chartLayer(), english) << "the axis titles are drawn again";

    // A dock made in German over the list read in German shows the same.
    static_cast<IPAChartSchemaList&>(IPAChartSchemaManager::instance()) = VowelChartTest::defaultProfiles();
    other = std::make_unique<IPAChartViewFrame>();
    other->resize(frame->size());
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->view()->size() == frame->view()->size(); }));
    EXPECT_EQ(rowsOf(*other), rows);
    EXPECT_EQ(other->view()->chartLayer(), frame->view()->chartLayer());
}

} // namespace
