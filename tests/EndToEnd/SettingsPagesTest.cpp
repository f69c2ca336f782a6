// Every Settings page, each tab of a tabbed page too, shows its labels, buttons, boxes and tabs
// whole in a fresh home, at display scales 1 and 2, in English and in German, whose texts are
// longer. What else a page shows cut (entries of the property grids, lists and combo boxes, which
// their own layouts cut or elide) is reported with the page's picture.
#include "ScaledProgramTest.h"

#include "TestSupport/SignalGenerators.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <iostream>

namespace {

// A finding whose text its page must show whole.
bool mustBeWhole(const QJsonObject& finding)
{
    static const QStringList kinds { "label", "button", "toolbutton", "checkbox", "radio", "groupbox",
        "tab" };
    // The temp folder's browse button is at most 30 pixels wide by design and shows its "…"
    // whole: its size hint is the style's least width of any button with a text.
    return kinds.contains(finding.value("kind").toString())
        && !finding.value("path").toString().endsWith("/m_selectTempFolderButton");
}

class SettingsPages : public ScaledProgramTest, public testing::WithParamInterface<DisplayScale> {
protected:
    DisplayScale displayScale() const override { return GetParam(); }
};

TEST_P(SettingsPages, ShowTheirControlsWhole)
{
    ASSERT_NO_FATAL_FAILURE(
        startScaledProgram({ writeRecording("voice.wav", TestSupport::sine(220.0, 48000, 48000, 0.3)) }));
    const QJsonArray pages = remote.call("options.listPages").value("result").toArray();
    ASSERT_FALSE(pages.isEmpty()) << remote.lastReply();
    for (const QJsonValue& value : pages) {
        const QJsonObject page = value.toObject();
        std::vector<int> tabs;
        for (const QJsonValue& tab : page.value("tabs").toArray())
            tabs.push_back(tab.toObject().value("tab").toInt());
        if (tabs.empty())
            tabs.push_back(-1);
        for (const int tab : tabs) {
            const std::string name = page.value("helpPageId").toString().toStdString()
                + (tab >= 0 ? "-tab" + std::to_string(tab) : "");
            SCOPED_TRACE(name + " (" + page.value("title").toString().toStdString() + ")");
            QJsonObject shown { { "pageId", page.value("pageId") } };
            if (tab >= 0)
                shown.insert("tab", tab);
            ASSERT_FALSE(remote.result("options.show", shown).isEmpty()) << remote.lastReply();
            const QJsonObject reply = remote.call("window.clippedText", { { "target", "options" } });
            ASSERT_TRUE(reply.contains("result")) << remote.lastReply();
            const QJsonArray clipped = reply.value("result").toArray();
            if (clipped.isEmpty())
                continue;
            const std::string picture = (world().folder() / (name + ".png")).string();
            remote.result(
                "window.grab", { { "target", "options" }, { "path", QString::fromStdString(picture) } });
            QJsonArray cut;
            for (const QJsonValue& finding : clipped) {
                const QJsonObject item = finding.toObject();
                if (mustBeWhole(item))
                    cut.append(item);
                std::cout << GetParam().name << ", " << name << ": "
                          << item.value("kind").toString().toStdString() << " \""
                          << item.value("text").toString().toStdString() << "\" needs "
                          << item.value("need").toInt() << " pixels of "
                          << item.value("axis").toString().toStdString() << ", has "
                          << item.value("have").toInt() << " (" << item.value("path").toString().toStdString()
                          << "; see " << picture << ")\n";
            }
            EXPECT_TRUE(cut.isEmpty()) << QJsonDocument(cut).toJson().toStdString() << "see " << picture;
        }
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(Scales, SettingsPages,
    testing::Values(DisplayScale { "Scale1", 1.0, "en" }, DisplayScale { "Scale1German", 1.0, "de" },
        DisplayScale { "Scale2", 2.0, "en" }, DisplayScale { "Scale2German", 2.0, "de" }),
    [](const testing::TestParamInfo<DisplayScale>& info) { return std::string(info.param.name); });

} // namespace
