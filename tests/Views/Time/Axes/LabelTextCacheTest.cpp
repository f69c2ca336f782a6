/*
 * Checks the cache that numbers fonts and keeps measured texts for each of them. fontId() comes
 * first, and its id then selects the font in textFor(), which returns a reference to the stored
 * entry. Many checks compare addresses: the same address means the entry was found again, not
 * measured anew.
 */
#include "Views/Time/Axes/LabelTextCache.h"

#include <QFontMetrics>
#include <QThread>

#include <gtest/gtest.h>

#include <string>

namespace {

QFont fontOfSize(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

// Each test runs on a fresh thread so that it starts with an empty cache.
template <typename F> void onFreshThread(F body)
{
    // wait() returns once the body has ended, so the body may capture the caller's locals by
    // reference and the thread can be deleted right after.
    QThread* thread = QThread::create(body);
    thread->start();
    thread->wait();
    delete thread;
}

} // namespace

TEST(LabelTextCache, SameFontSameIdSeventhFontClears)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        EXPECT_EQ(cache.fontId(fontOfSize(10)), 0);
        EXPECT_EQ(cache.fontId(fontOfSize(11)), 1);
        EXPECT_EQ(cache.fontId(fontOfSize(10)), 0);
        // Sizes 12 to 15 take the ids 2 to 5 and fill the last of six slots.
        for (int i = 2; i < 6; ++i)
            EXPECT_EQ(cache.fontId(fontOfSize(10 + i)), i);
        EXPECT_EQ(cache.fontCount(), 6);
        // A seventh font empties the cache and starts again at 0. Size 10 had id 0 before and gets
        // 1 now, so an id must not be kept across the registration of further fonts.
        EXPECT_EQ(cache.fontId(fontOfSize(30)), 0);
        EXPECT_EQ(cache.fontCount(), 1);
        EXPECT_EQ(cache.fontId(fontOfSize(10)), 1);
    });
}

TEST(LabelTextCache, EntryIsMeasuredInTheSlotFont)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        const QFont font = fontOfSize(14);
        const int id = cache.fontId(font);
        const CachedLabelText& entry = cache.textFor(id, "-12.5");
        const QRect bounds = QFontMetrics(font).boundingRect("-12.5");
        EXPECT_EQ(entry.text, "-12.5");
        EXPECT_EQ(entry.width, bounds.width());
        EXPECT_EQ(entry.height, bounds.height());
        EXPECT_GT(entry.lineAscent, 0.0);
        EXPECT_EQ(entry.staticText.text(), "-12.5");
        EXPECT_EQ(&cache.textFor(id, "-12.5"), &entry);
    });
}

TEST(LabelTextCache, CTextsAgreeingInFirst63BytesShareAnEntry)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        const int id = cache.fontId(fontOfSize(12));
        // Texts from C strings are told apart by their first 63 bytes. Both strings share these,
        // so the second lookup returns the entry of the first, with the first one's text; 62 bytes
        // give a key of their own.
        const std::string prefix(63, 'a');
        const std::string first = prefix + "X";
        const std::string second = prefix + "YZ";
        const CachedLabelText& a = cache.textFor(id, first.c_str());
        const CachedLabelText& b = cache.textFor(id, second.c_str());
        EXPECT_EQ(&a, &b);
        EXPECT_EQ(b.text, QString::fromStdString(first));
        EXPECT_NE(&cache.textFor(id, prefix.substr(0, 62).c_str()), &a);
    });
}

TEST(LabelTextCache, UnregisteredFontGivesFallback)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        // No font is registered on this thread, so even 0 is unknown. Such ids give one fallback
        // per id for both overloads, marked by sizes of -1.
        for (int id : { -1, 0, 3 }) {
            const CachedLabelText& entry = cache.textFor(id, "10");
            EXPECT_TRUE(entry.text.isEmpty());
            EXPECT_EQ(entry.width, -1);
            EXPECT_EQ(entry.height, -1);
            EXPECT_EQ(entry.lineAscent, 0.0);
            EXPECT_EQ(&cache.textFor(id, QStringLiteral("10")), &entry);
        }
    });
}

TEST(LabelTextCache, CTextAndQStringEntriesAreSeparateButEqual)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        const int id = cache.fontId(fontOfSize(12));
        // The two overloads keep separate entries, yet text and measurements must agree.
        const CachedLabelText& c = cache.textFor(id, "Time (s)");
        const CachedLabelText& q = cache.textFor(id, QStringLiteral("Time (s)"));
        EXPECT_NE(&c, &q);
        EXPECT_EQ(c.text, q.text);
        EXPECT_EQ(c.width, q.width);
        EXPECT_EQ(c.height, q.height);
        EXPECT_EQ(c.lineAscent, q.lineAscent);
    });
}

TEST(LabelTextCache, Utf8TextAndEmptyText)
{
    onFreshThread([] {
        LabelTextCache& cache = LabelTextCache::instance();
        const int id = cache.fontId(fontOfSize(12));
        // The three escaped bytes are the UTF-8 form of U+2080; read as Latin-1 they would become
        // three characters.
        EXPECT_EQ(cache.textFor(id, "f\xe2\x82\x80 (Hz)").text, QString::fromUtf8("f\u2080 (Hz)"));
        const CachedLabelText& empty = cache.textFor(id, "");
        EXPECT_TRUE(empty.text.isEmpty());
        EXPECT_GT(empty.lineAscent, 0.0);
        // The cast picks the C string overload. A null pointer counts as empty text, which still
        // has the ascent of its font.
        EXPECT_EQ(&cache.textFor(id, static_cast<const char*>(nullptr)), &empty);
    });
}

TEST(LabelTextCache, EachThreadHasItsOwnCache)
{
    LabelTextCache* mainCache = &LabelTextCache::instance();
    LabelTextCache* other = nullptr;
    // The other cache belonged to a thread that has ended by now, so its address may be compared
    // but not followed.
    onFreshThread([&] { other = &LabelTextCache::instance(); });
    EXPECT_NE(mainCache, other);
}
