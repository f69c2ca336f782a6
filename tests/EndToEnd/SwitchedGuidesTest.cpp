// The guides follow a language switch at once: started in English with the vowel chart open and
// switched to German, the chart shows its German axis titles and German profile names, and the
// staff view its German range names, as a run started in German shows them; the tone generator
// window, open during the switch, lists its profiles in German.
#include "RemoteProgramTest.h"

#include "Pictures.h"

#include <QImage>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int windowWidth = 1080;
constexpr int windowHeight = 675;

// What the guides show at one moment.
struct Guides {
    std::string dockTitle;
    std::string profile; // the profile combo's current text
    std::vector<std::string> profileRows; // its rows, the two command rows last
    QImage chart;
    QImage staff;
};

class SwitchedGuides : public RemoteProgramTest {
protected:
    // Starts the program in a fresh home with the recording open, its main window 1080 by 675
    // pixels, and opens the window of the command; with German the program starts in German.
    void startWith(bool german, const char* command)
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice(
            german ? std::vector<std::string> { "LC_ALL=de_DE.UTF-8" } : std::vector<std::string> {}));
        ASSERT_FALSE(remote.result("window.setSize", { { "width", windowWidth }, { "height", windowHeight } })
                         .isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(remote.result("action.trigger", { { "name", command } }).isEmpty())
            << remote.lastReply();
        // Away from the views and the chart, whose pictures follow the pointer.
        screen().moveTo(1910, 1070);
        remote.result("app.waitIdle");
    }

    // The dock, the chart and the staff view once both pictures stand still; null pictures when
    // they do not. The pictures are saved as "<name>-chart.png" and "<name>-views.png".
    Guides guides(const std::string& name)
    {
        Guides shown;
        const auto dock = vowelChartDock("voice.wav");
        const auto area = dock ? vowelChartArea(*dock) : std::nullopt;
        if (!area)
            return shown;
        QImage lastChart;
        QImage lastStaff;
        const bool settled = waitUntil(
            [&] {
                const QImage chart = screen().grab(QRect(area->x, area->y, area->width, area->height));
                const QImage staff = staffView(name + "-views");
                // Both drawn: neither is still one plain colour.
                const bool still = !Pictures::plain(staff) && !Pictures::plain(chart) && chart == lastChart
                    && staff == lastStaff;
                lastChart = chart;
                lastStaff = staff;
                return still;
            },
            Deadlines::reaction, std::chrono::milliseconds(500));
        lastChart.save(QString::fromStdString((world().folder() / (name + "-chart.png")).string()));
        if (!settled)
            return shown;
        shown.chart = lastChart;
        shown.staff = lastStaff;
        shown.dockTitle = dock->name();
        if (const auto combo = dock->find(isShownCombo, 4)) {
            shown.profile = combo->name();
            shown.profileRows = comboRows(*combo);
        }
        return shown;
    }

    // The rows of the tone generator window's profile combo: the combo of a window beside the main
    // window whose rows stand indented under their categories; none when no such combo shows.
    std::vector<std::string> toneGeneratorProfiles() const
    {
        for (const Accessible& window : windows()) {
            if (window.name().find("voice.wav") != std::string::npos)
                continue;
            for (const Accessible& combo : window.findAll(isShownCombo)) {
                const std::vector<std::string> rows = comboRows(combo);
                if (std::any_of(rows.begin(), rows.end(),
                        [](const std::string& row) { return row.starts_with("  "); }))
                    return rows;
            }
        }
        return {};
    }

    static bool isShownCombo(const Accessible& node)
    {
        return node.role() == ATSPI_ROLE_COMBO_BOX && node.showing();
    }

    // The staff view in the program's own picture of the views: the columns left of the piano
    // keyboard beside the spectrogram (the rulers below it are left out). A null image when the
    // picture shows no keyboard.
    QImage staffView(const std::string& name)
    {
        const QImage beside = Pictures::spectrogram(grabProgramViews(name));
        const int keyboard = Pictures::pianoKeyboardLeft(beside, 10);
        return keyboard > 0 ? beside.copy(0, 0, keyboard, beside.height()) : QImage();
    }
};

} // namespace

TEST_F(SwitchedGuides, TheVowelChartAndTheStaffViewShowTheNewLanguage)
{
    ASSERT_NO_FATAL_FAILURE(startWith(true, "ID_VIEW_VOWELCHART"));
    const Guides german = guides("german");
    ASSERT_FALSE(german.chart.isNull() || german.staff.isNull())
        << "the German program shows no vowel chart or staff view; see german-chart.png and "
           "german-views.png\n"
        << describeWindows();
    ASSERT_GE(german.profileRows.size(), 2u) << describeWindows();
    EXPECT_EQ(german.profileRows[german.profileRows.size() - 2], "Vokaldiagramm bearbeiten");
    EXPECT_EQ(german.profileRows.back(), "Zoom zurücksetzen");

    ASSERT_NO_FATAL_FAILURE(startWith(false, "ID_VIEW_VOWELCHART"));
    const Guides english = guides("english");
    ASSERT_FALSE(english.chart.isNull() || english.staff.isNull())
        << "see english-chart.png and english-views.png";
    // Else the pictures could not tell the languages apart.
    ASSERT_GT(Pictures::differingFraction(english.chart, german.chart, 48), 0.0) << "see english-chart.png";
    ASSERT_GT(Pictures::differingFraction(english.staff, german.staff, 48), 0.0) << "see english-views.png";

    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    const Guides switched = guides("switched");
    ASSERT_FALSE(switched.chart.isNull() || switched.staff.isNull())
        << "see switched-chart.png and switched-views.png";
    EXPECT_EQ(switched.dockTitle, german.dockTitle);
    EXPECT_EQ(switched.profile, german.profile);
    EXPECT_EQ(switched.profileRows, german.profileRows);
    EXPECT_EQ(Pictures::differingFraction(switched.chart, german.chart, 48), 0.0)
        << "the chart's axis titles are not those of the German program; see switched-chart.png and "
           "german-chart.png";
    EXPECT_EQ(Pictures::differingFraction(switched.staff, german.staff, 48), 0.0)
        << "the staff view's range names are not those of the German program; see switched-views.png and "
           "german-views.png";
}

TEST_F(SwitchedGuides, TheToneGeneratorWindowListsItsProfilesInTheNewLanguage)
{
    std::vector<std::string> german;
    ASSERT_NO_FATAL_FAILURE(startWith(true, "ID_EDIT_GENERATESOUND"));
    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return !(german = toneGeneratorProfiles()).empty(); }, Deadlines::reaction))
        << describeWindows();
    EXPECT_EQ(german.front(), "Gespeicherte Profile");

    std::vector<std::string> switched;
    ASSERT_NO_FATAL_FAILURE(startWith(false, "ID_EDIT_GENERATESOUND"));
    ASSERT_TRUE(waitUntil([&] { return !(switched = toneGeneratorProfiles()).empty(); }, Deadlines::reaction))
        << describeWindows();
    ASSERT_NE(switched, german) << "the English window lists the German profiles";
    ASSERT_FALSE(remote.result("language.set", { { "code", "de" } }).isEmpty()) << remote.lastReply();
    EXPECT_TRUE(
        waitUntil([&] { return (switched = toneGeneratorProfiles()) == german; }, Deadlines::reaction))
        << testing::PrintToString(switched) << "\nwhere the German program lists\n"
        << testing::PrintToString(german);
}
