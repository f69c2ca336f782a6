/*
 * Pins down how the JSON description of a link's formats becomes table rows, preselected formats
 * and the selector string handed to the downloader. Literal JSON goes straight into the functions,
 * without runner, dialog or network. The row tests compare displayed text, while the choice and
 * selector tests share kVideoFormats, so a change to that list shifts the expected ids in several
 * tests.
 */
#include "Online/WebLink/WebLinkFormats.h"

#include "Support/QStringPrinter.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace WebLinkFormats;

namespace {

// Text that does not parse gives an empty object, so a typo in a case behaves like a format
// without fields instead of failing here.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}
QJsonArray array(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).array();
}

// A missing, empty or "none" video codec all mean no video, and a missing audio codec beside a
// video codec means no audio.
TEST(WebLinkFormats, KindFollowsTheCodecs)
{
    const struct {
        const char* json;
        FormatKind kind;
    } cases[] = {
        { R"({"acodec":"opus"})", NoVideo }, { R"({"acodec":"opus","vcodec":"none"})", NoVideo },
        { R"({"acodec":"opus","vcodec":""})", NoVideo }, { R"({"vcodec":"avc1"})", VideoOnly },
        { R"({"vcodec":"avc1","acodec":"none"})", VideoOnly },
        { R"({"vcodec":"avc1","acodec":"mp4a"})", VideoWithAudio },
        { R"({"vcodec":"None","acodec":"mp4a"})", VideoWithAudio }, // "none" is compared with case
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindOf(object(c.json)), c.kind) << c.json;
}

TEST(WebLinkFormats, SizesAreWrittenInBinaryUnits)
{
    // Steps are of 1024: 3500000 / 1048576 is 3.34, shown as 3.3 MB. GB is the largest unit, so
    // five times 1024 GB stays 5120.0 GB.
    EXPECT_EQ(byteText(500), QStringLiteral("500.0 B"));
    EXPECT_EQ(byteText(3500000), QStringLiteral("3.3 MB"));
    EXPECT_EQ(byteText(5LL * 1024 * 1024 * 1024 * 1024), QStringLiteral("5120.0 GB"));
    EXPECT_EQ(byteText(-1), QStringLiteral("Unknown"));
    // The tilde marks an estimate: 13107200 / 1048576 = 12.5. An exact size wins over the
    // estimate, a null one falls back to it, and with neither the text is empty, not "Unknown".
    EXPECT_EQ(sizeText(object(R"({"filesize_approx":13107200})")), QStringLiteral("~12.5 MB"));
    EXPECT_EQ(sizeText(object(R"({"filesize":null,"filesize_approx":1024})")), QStringLiteral("~1.0 KB"));
    EXPECT_EQ(sizeText(object(R"({"filesize":2048,"filesize_approx":1})")), QStringLiteral("2.0 KB"));
    EXPECT_EQ(sizeText(object(R"({})")), QString());
}

TEST(WebLinkFormats, AudioRowsShowQualityRateAndBitrate)
{
    // The rate 44100 is shown in kHz with one decimal, and the bitrate is rounded to a whole
    // number, 129.5 to 130.
    EXPECT_EQ(audioColumns(object(R"({"format_id":"140","ext":"m4a","acodec":"mp4a.40.2","asr":44100,
        "abr":129.5,"format_note":"medium","filesize":500})")),
        (QStringList { "140", "m4a", "Medium", "44.1 kHz", "mp4a.40.2", "130 kbps", "500.0 B" }));
    // A null abr falls back to tbr, and that 200 gives both the quality and the bitrate. Missing
    // values leave an empty column, so the later ones keep their places.
    EXPECT_EQ(audioColumns(object(R"({"format_id":"a","acodec":"opus","asr":null,"abr":null,"tbr":200})")),
        (QStringList { "a", "", "High", "", "opus", "200 kbps", "" }));

    // The note is read without regard to case and beats the bitrate: "tiny" stays Low even at 300.
    // Without a note the rate decides, with 95 still Low, 96 already Medium and 192 already High.
    // A negative or missing rate gives no quality.
    const struct {
        const char* json;
        const char* quality;
    } qualities[] = {
        { R"({"format_note":"ULTRALOW"})", "Low" },
        { R"({"format_note":"tiny","abr":300})", "Low" },
        { R"({"format_note":"high"})", "High" },
        { R"({"abr":95})", "Low" },
        { R"({"abr":96})", "Medium" },
        { R"({"tbr":192})", "High" },
        { R"({"abr":-1})", "" },
        { R"({})", "" },
    };
    for (const auto& c : qualities)
        EXPECT_EQ(qualityText(object(c.json)), QString::fromUtf8(c.quality)) << c.json;
}

TEST(WebLinkFormats, VideoRowsMarkFormatsWithAudio)
{
    // The frame rate keeps one decimal, so 29.97 reads 30.0, and a null vbr falls back to tbr,
    // 500.4 becoming 500.
    EXPECT_EQ(
        videoColumns(object(R"({"format_id":"18","ext":"mp4","vcodec":"avc1","acodec":"mp4a","width":640,
        "height":360,"fps":29.97,"vbr":null,"tbr":500.4})")),
        (QStringList { "18", "mp4 (with audio)", "640x360", "30.0", "avc1", "500 kbps", "" }));
    // A height without a width leaves the resolution column empty instead of showing half of it.
    EXPECT_EQ(
        videoColumns(object(R"({"format_id":"137","ext":"mp4","vcodec":"avc1","height":1080,"vbr":4000})")),
        (QStringList { "137", "mp4", "", "", "avc1", "4000 kbps", "" }));
}

// Two formats share the height 720 with different rates, and the smallest height, 360, exists only
// with audio included; the preference tests rest on both.
const char* const kVideoFormats = R"([
    {"format_id":"140","acodec":"mp4a","vcodec":"none","abr":128},
    {"format_id":"251","acodec":"opus","vcodec":"none","abr":160},
    {"format_id":"18","acodec":"mp4a","vcodec":"avc1","height":360,"tbr":900},
    {"format_id":"135","vcodec":"avc1","acodec":"none","height":480,"tbr":1000},
    {"format_id":"136","vcodec":"avc1","acodec":"none","height":720,"tbr":2000},
    {"format_id":"247","vcodec":"vp9","acodec":"none","height":720,"tbr":2500},
    {"format_id":"137","vcodec":"avc1","acodec":"none","height":1080,"tbr":4000},
    {"format_id":"271","vcodec":"vp9","acodec":"none","height":1440,"tbr":9000}])";

TEST(WebLinkFormats, PreferredVideoIsTheBestWithinTheHeightElseTheSmallestAbove)
{
    const QJsonArray formats = array(kVideoFormats);
    // Formats 136 and 247 both have height 720, and the one with rate 2500 is taken over the one
    // with 2000.
    EXPECT_EQ(preferredVideoFormat(formats, 720, QString()), QStringLiteral("247"));
    EXPECT_EQ(preferredVideoFormat(formats, 1080, QString()), QStringLiteral("137"));
    // Nothing fits within 100, so the lowest above it is taken. That is 135 at 480, since 18 at
    // 360 carries audio and is passed over.
    EXPECT_EQ(preferredVideoFormat(formats, 100, QString()), QStringLiteral("135"));
    const QJsonArray tall = array(R"([{"format_id":"137","vcodec":"avc1","height":1080},
        {"format_id":"271","vcodec":"vp9","height":1440}])");
    EXPECT_EQ(preferredVideoFormat(tall, 720, QString()), QStringLiteral("137"));
    // With no list to choose from, the default id decides: its part before the plus sign, or the
    // whole id when there is none.
    EXPECT_EQ(preferredVideoFormat(QJsonArray(), 720, QStringLiteral("137+140")), QStringLiteral("137"));
    EXPECT_EQ(preferredVideoFormat(QJsonArray(), 720, QStringLiteral("18")), QStringLiteral("18"));
    EXPECT_EQ(bestVideoOnlyFormat(formats), QStringLiteral("271"));
    EXPECT_EQ(
        bestVideoOnlyFormat(array(R"([{"format_id":"18","acodec":"mp4a","vcodec":"avc1"}])")), QString());
}

TEST(WebLinkFormats, PreferredAudioIsTheDefaultsAudioPartElseTheHighestRate)
{
    const QJsonArray formats = array(kVideoFormats);
    // The default's audio part wins although 251 has the higher rate, 160 against 128.
    EXPECT_EQ(preferredAudioFormat(formats, QStringLiteral("137+140")), QStringLiteral("140"));
    // An empty part after the plus sign counts as no default, so the highest rate decides.
    EXPECT_EQ(preferredAudioFormat(formats, QStringLiteral("137+")), QStringLiteral("251"));
    EXPECT_EQ(preferredAudioFormat(formats, QString()), QStringLiteral("251"));
    // Neither format has a rate here, and the larger file is preferred.
    EXPECT_EQ(preferredAudioFormat(array(R"([{"format_id":"a","acodec":"x","filesize":10},
        {"format_id":"b","acodec":"x","filesize":20}])"),
                  QString()),
        QStringLiteral("b"));
    EXPECT_EQ(preferredAudioFormat(QJsonArray(), QString()), QString());
}

TEST(WebLinkFormats, SelectorsAndExpectedSizes)
{
    const QJsonArray formats = array(kVideoFormats);
    // Format 251 has no entry on purpose: its unknown size has to count as 0.
    const QMap<QString, qint64> sizes { { "18", 100 }, { "137", 1000 }, { "140", 10 } };
    // In the downloader's syntax a slash separates fallbacks and a comma asks for separate
    // downloads. The same id on both sides is one combined format, so 18 is requested and counted
    // once. Two streams add up, 1000 + 10 = 1010. An audio choice that is empty or a combined
    // format is replaced by the general "ba" and adds nothing to the size.
    const struct {
        const char* video;
        const char* audio;
        const char* selector;
        qint64 size;
    } cases[] = {
        { "18", "18", "18/b", 100 },
        { "137", "140", "137/bv*,140/ba", 1010 },
        { "137", "", "137/bv*,ba", 1000 },
        { "137", "18", "137/bv*,ba", 1000 },
        { "", "140", "140/ba/b[height<=480]/b", 10 },
        { "", "251", "251/ba/b[height<=480]/b", 0 },
        { "", "", "ba/b[height<=480]/b", -7 },
    };
    for (const auto& c : cases) {
        // A value no size can have: the last case expects it back, which shows that the size is
        // not written when no format is chosen.
        qint64 size = -7;
        EXPECT_EQ(formatSelector(formats, sizes, c.video, c.audio, &size), QString::fromUtf8(c.selector));
        EXPECT_EQ(size, c.size) << c.selector;
    }
}

} // namespace
