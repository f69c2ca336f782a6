// A real client on the remote-control socket drives the program's Settings sheet: listing its pages
// and tabs, showing a page or a tab by number or help identifier, and closing it.
#include "RemoteProgramFixture.h"

#include "Dialogs/Options/Base/OptionsPage.h"
#include "Dialogs/Options/Video/VideoSettingsPage.h"
#include "Dialogs/Options/Window/OptionsSheet.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

class SettingsSheetRemote : public RemoteProgramFixture {
protected:
    // The sheet is closed while the client and the window still exist. The reply is ignored
    // because closing is no error when no sheet is open, so tests that never open one can end this
    // way too.
    void TearDown() override
    {
        client.call("options.close");
        RemoteProgramFixture::TearDown();
    }

    // Uses EXPECT because a fatal assertion cannot leave a function that returns a value. After an
    // error reply the returned value is undefined and converts to an empty object or array, so the
    // caller's own comparison fails as well.
    QJsonValue result(const QString& method, const QJsonObject& params = {})
    {
        const QJsonObject reply = client.call(method, params);
        EXPECT_TRUE(reply.contains("result")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("result");
    }
    // The counterpart for calls that must be refused: a reply without an error is reported and
    // gives an empty object.
    QJsonObject error(const QString& method, const QJsonObject& params)
    {
        const QJsonObject reply = client.call(method, params);
        EXPECT_TRUE(reply.contains("error")) << QJsonDocument(reply).toJson().toStdString();
        return reply.value("error").toObject();
    }
    // Asked of the window on each use and not stored, because the window has no sheet before the
    // first call and after a close; the cast then gives null.
    OptionsSheet* sheet() const { return qobject_cast<OptionsSheet*>(window->optionsSheet()); }
    bool sheetOpen() const { return sheet() && sheet()->isVisible(); }
};

TEST_F(SettingsSheetRemote, ListPagesOpensTheSheetAndListsEveryPageInOrder)
{
    // Makes sure that the sheet seen below was opened by the listing itself.
    ASSERT_FALSE(sheetOpen());
    const QJsonArray pages = result("options.listPages").toArray();
    EXPECT_TRUE(sheetOpen());

    std::vector<int> numbers;
    for (const QJsonValue& page : pages)
        numbers.push_back(page.toObject().value("pageId").toInt());
    // The order is that of the sheet and not of the numbers: 10 and 13 stand between 7 and 8, and
    // 12 is not used. A position in this array is therefore no page number: position 3 holds page
    // 4, but position 8 holds page 13.
    EXPECT_EQ(numbers, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 10, 13, 8, 9, 11 }));

    const QJsonObject recording = pages.at(0).toObject();
    const QJsonArray recordingTabs = recording.value("tabs").toArray();
    ASSERT_EQ(recordingTabs.size(), 2);
    EXPECT_EQ(recordingTabs.at(0).toObject().value("title").toString(), "Audio");
    // The whole object is compared, so an additional key would fail the test too.
    EXPECT_EQ(recordingTabs.at(1).toObject(),
        QJsonObject({ { "tab", 1 }, { "title", "Video" }, { "helpPageId", "ref-settings-recording-video" } }));

    const QJsonObject playback = pages.at(1).toObject();
    EXPECT_EQ(playback.value("helpPageId").toString(), "ref-settings-playback");
    // A page without tabs leaves the key out and does not send an empty array.
    EXPECT_FALSE(playback.contains("tabs"));

    // The analyzer view's tabs, as many as the sheet shows, each with the identifier of its page.
    const QJsonObject view = pages.at(3).toObject();
    const QJsonArray viewTabs = view.value("tabs").toArray();
    const auto listed = sheet()->pages();
    ASSERT_EQ(listed.size(), 12u);
    // The sheet's own list has the same order as the reply, so position 3 is the same page in
    // both.
    OptionsPage* viewPage = listed[3].second;
    ASSERT_EQ(viewTabs.size(), viewPage->tabCount());
    ASSERT_GE(viewTabs.size(), 2);
    EXPECT_EQ(viewTabs.at(0).toObject().value("helpPageId").toString(), "ref-settings-display");
    EXPECT_EQ(viewTabs.at(1).toObject().value("helpPageId").toString(), "ref-settings-display-waveform");
    bool currentFound = false;
    for (int i = 0; i < viewTabs.size(); ++i) {
        const QJsonObject tab = viewTabs.at(i).toObject();
        EXPECT_EQ(tab.value("tab").toInt(), i);
        EXPECT_EQ(tab.value("helpPageId").toString().toStdString(), viewPage->tabWidget(i)->helpId());
        // The page's own identifier must be that of one of its tabs, since a page with tabs
        // answers with the identifier of the tab it currently shows.
        currentFound = currentFound || view.value("helpPageId") == tab.value("helpPageId");
    }
    EXPECT_TRUE(currentFound);

    const QJsonObject colours = pages.at(4).toObject();
    EXPECT_EQ(colours.value("helpPageId").toString(), "ref-settings-colormap");
    // Tabs without an identifier of their own leave the key out.
    for (const QJsonValue& tab : colours.value("tabs").toArray())
        EXPECT_FALSE(tab.toObject().contains("helpPageId"));
}

TEST_F(SettingsSheetRemote, ShowByHelpIdChoosesThePageAndItsTab)
{
    const QJsonObject shown = result("options.show", { { "helpPageId", "ref-settings-recording-video" } }).toObject();
    EXPECT_EQ(shown,
        QJsonObject({ { "pageId", 1 }, { "helpPageId", "ref-settings-recording-video" }, { "title", "Recording" },
            { "tab", 1 } }));
    ASSERT_TRUE(sheetOpen());
    OptionsPage* current = sheet()->currentPage();
    ASSERT_NE(current, nullptr);
    // The page's identifier follows its current tab. That is why the same request, sent again
    // below, already matches the page and its reply names no tab.
    EXPECT_EQ(current->helpId(), "ref-settings-recording-video");
    auto* video = qobject_cast<VideoSettingsPage*>(current->tabWidget(1));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isVisible());

    // Already on that tab: the page's own identifier matches, no tab is switched.
    EXPECT_FALSE(result("options.show", { { "helpPageId", "ref-settings-recording-video" } })
                     .toObject()
                     .contains("tab"));
    // An explicit tab wins over the identifier's.
    EXPECT_EQ(result("options.show", { { "helpPageId", "ref-settings-recording-video" }, { "tab", 0 } })
                  .toObject()
                  .value("helpPageId")
                  .toString(),
        "ref-settings-recording");
    // Tab 0 has taken the place of the video tab on the same page.
    EXPECT_FALSE(video->isVisible());
    // pageId wins over helpPageId.
    EXPECT_EQ(result("options.show", { { "pageId", 6 }, { "helpPageId", "ref-settings-playback" } })
                  .toObject()
                  .value("pageId")
                  .toInt(),
        6);
    EXPECT_EQ(sheet()->currentPage()->helpId(), "ref-settings-scale");
}

TEST_F(SettingsSheetRemote, TheAnalyzerViewPageShowsTheAcousticAndWaveformTabs)
{
    result("options.show", { { "pageId", 4 } });
    ASSERT_TRUE(sheetOpen());
    ASSERT_NE(sheet()->currentPage(), nullptr);
    QStringList shown;
    // The search goes through all descendants, including tab bars that are built but hidden; only
    // the visible ones count towards what a user can see.
    for (const QTabBar* bar : sheet()->currentPage()->findChildren<QTabBar*>())
        if (bar->isVisible())
            for (int i = 0; i < bar->count(); ++i)
                shown << bar->tabText(i);
    EXPECT_EQ(shown, QStringList({ "Acoustic", "Waveform" }));

    // Position 3 is page 4, the page shown above; the reply must name the same two tabs as the
    // visible bar.
    const QJsonArray tabs = result("options.listPages").toArray().at(3).toObject().value("tabs").toArray();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_EQ(tabs.at(0).toObject().value("title").toString(), "Acoustic");
    EXPECT_EQ(tabs.at(1).toObject().value("title").toString(), "Waveform");
    // The pages that are built but not shown cannot be reached either.
    for (const char* hidden : { "ref-settings-display-peaks", "ref-settings-display-vibrato", "ref-settings-display-egg" })
        EXPECT_EQ(error("options.show", { { "helpPageId", hidden } }).value("data").toObject(),
            QJsonObject({ { "helpPageId", hidden } }));
}

TEST_F(SettingsSheetRemote, ShowRefusesWhatNoPageHas)
{
    EXPECT_EQ(error("options.show", {}),
        QJsonObject({ { "code", -32602 }, { "message", "pass pageId or helpPageId (see options.listPages)" } }));
    // A call without any page is refused before the sheet is opened. An unknown number, as in the
    // next call, is refused only after the sheet has opened.
    EXPECT_FALSE(sheetOpen());

    // 12 is the gap in the page numbers, so it lies within their range and still names no page.
    EXPECT_EQ(error("options.show", { { "pageId", 12 } }),
        QJsonObject({ { "code", -32602 }, { "message", "no such Settings page (see options.listPages)" },
            { "data", QJsonObject { { "pageId", 12 } } } }));
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(error("options.show", { { "helpPageId", "ref-settings-nowhere" } }).value("data").toObject(),
        QJsonObject({ { "helpPageId", "ref-settings-nowhere" } }));

    // Page 2 has no tabs at all, so even the first tab number is refused. The page itself is the
    // current one afterwards.
    EXPECT_EQ(error("options.show", { { "pageId", 2 }, { "tab", 0 } }),
        QJsonObject({ { "code", -32602 }, { "message", "the page has no tab 0" } }));
    EXPECT_EQ(sheet()->currentPage()->helpId(), "ref-settings-playback");

    // Text in place of the number is refused as a wrong parameter.
    EXPECT_EQ(error("options.show", { { "pageId", "two" } }).value("code").toInt(), -32602);
}

TEST_F(SettingsSheetRemote, CloseClosesOnce)
{
    result("options.show", { { "pageId", 3 } });
    ASSERT_TRUE(sheetOpen());
    EXPECT_EQ(result("options.close").toObject(), QJsonObject({ { "closed", true } }));
    EXPECT_EQ(window->optionsSheet(), nullptr);
    // Closing again is a normal result that says nothing was closed, and not an error.
    EXPECT_EQ(result("options.close").toObject(), QJsonObject({ { "closed", false } }));

    // Reopened, the sheet comes back on the page shown last.
    const QJsonArray pages = result("options.listPages").toArray();
    EXPECT_EQ(pages.size(), 12);
    // Listing the pages opens the sheet without choosing a page, so page 3 can only come from the
    // earlier showing.
    EXPECT_EQ(sheet()->currentPage()->helpId(), "ref-settings-analyzer");
}

} // namespace
