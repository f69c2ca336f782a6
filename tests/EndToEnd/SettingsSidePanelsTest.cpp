// The Settings pages with a profile panel beside their grid show every button and box of the panel
// whole, in English and in German, whose texts are longer.
#include "RemoteProgramTest.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Each language gets a program run of its own, in which the three pages are opened in turn and the
// program is asked over the remote connection which texts are clipped. The reply is cut down to
// buttons and boxes, and what remains fails the page.
class SettingsSidePanels : public RemoteProgramTest, public testing::WithParamInterface<const char*> { };

TEST_P(SettingsSidePanels, ShowTheirButtonsWhole)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_FALSE(remote.result("language.set", { { "code", GetParam() } }).isEmpty()) << remote.lastReply();
    for (const char* page :
        { "ref-settings-fundamentalRanges", "ref-settings-fonts-and-colors", "ref-settings-keyboard" }) {
        SCOPED_TRACE(page);
        ASSERT_FALSE(remote.result("options.show", { { "helpPageId", page } }).isEmpty())
            << remote.lastReply();
        const QJsonObject reply = remote.call("window.clippedText", { { "target", "options" } });
        // An empty array is the good outcome, so the key itself is checked: an error reply would
        // otherwise read as an empty array and pass.
        ASSERT_TRUE(reply.contains("result")) << remote.lastReply();
        QJsonArray cut;
        // Clipped items of other kinds, such as a label, do not fail the test.
        for (const QJsonValue& item : reply.value("result").toArray()) {
            const QString kind = item.toObject().value("kind").toString();
            if (kind == "button" || kind == "toolbutton" || kind == "checkbox")
                cut.append(item);
        }
        const std::string picture = (world().folder() / (std::string(page) + ".png")).string();
        // The streamed operands run only on failure, so a passing page grabs no picture. EXPECT
        // lets the remaining pages still be tried.
        EXPECT_TRUE(cut.isEmpty()) << QJsonDocument(cut).toJson().toStdString() << "see " << picture
                                   << (remote.result("window.grab",
                                                 { { "target", "options" },
                                                     { "path", QString::fromStdString(picture) } })
                                                  .isEmpty()
                                              ? " (not grabbed)"
                                              : "");
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

INSTANTIATE_TEST_SUITE_P(
    , SettingsSidePanels, testing::Values("en", "de"), [](const testing::TestParamInfo<const char*>& info) {
        // The parameter is a char pointer; std::string makes this compare text, not addresses.
        return std::string(info.param) == "de" ? "German" : "English";
    });

} // namespace
