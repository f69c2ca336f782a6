/*
 * Checks how LineBuffer turns chunks of bytes into complete lines under a length cap. Each feed
 * returns the lines it completed and keeps the open rest for the next call. Passing the cap sets
 * overflowed, after which input is ignored until reset.
 */
#include "Remote/Protocol/LineBuffer.h"

#include <gtest/gtest.h>

namespace {

QList<QByteArray> lines(std::initializer_list<const char*> texts)
{
    QList<QByteArray> list;
    for (const char* text : texts)
        list.append(QByteArray(text));
    return list;
}

TEST(LineBufferTest, CapCountsTheBytesBeforeTheLineFeed)
{
    struct Case {
        const char* input;
        QList<QByteArray> expected;
        bool overflowed;
    };
    // With a cap of 4, "abcd" fits and "abcde" does not. A carriage return before the line feed is
    // removed from the result, and blank lines are dropped.
    const Case cases[] = {
        { "abcd\n", lines({ "abcd" }), false },
        { "abcde\n", {}, true },
        // The carriage return counts against the cap.
        { "abcd\r\n", {}, true },
        { "ab\r\n  \n\nab\n", lines({ "ab", "ab" }), false },
        // Lines are handed over untrimmed.
        { " ab\n", lines({ " ab" }), false },
        // An open line is refused as soon as it passes the cap.
        { "abcde", {}, true },
        { "abcd", {}, false },
        // Lines before the long one are still returned.
        { "ab\nabcdefg\ncd\n", lines({ "ab" }), true },
    };
    for (const Case& c : cases) {
        // Every row needs its own buffer, because an overflow or an open line would carry over
        // into the next.
        LineBuffer buffer(4);
        EXPECT_EQ(buffer.feed(c.input), c.expected) << c.input;
        EXPECT_EQ(buffer.overflowed, c.overflowed) << c.input;
    }
}

TEST(LineBufferTest, LinesSplitOverChunksComeOutInOrder)
{
    LineBuffer buffer(100);
    EXPECT_EQ(buffer.feed("one\ntwo\nthr"), lines({ "one", "two" }));
    EXPECT_EQ(buffer.feed("ee"), QList<QByteArray>());
    EXPECT_EQ(buffer.feed("\n"), lines({ "three" }));
}

TEST(LineBufferTest, OverflowIgnoresEverythingUntilReset)
{
    // Neither chunk passes the cap alone; the open line does, with 3 + 2 = 5 bytes against 4.
    LineBuffer buffer(4);
    buffer.feed("abc");
    buffer.feed("de");
    ASSERT_TRUE(buffer.overflowed);
    EXPECT_TRUE(buffer.feed("ok\n").isEmpty());
    buffer.reset();
    EXPECT_FALSE(buffer.overflowed);
    // Getting exactly "ok" shows that reset also discarded the bytes of the long line.
    EXPECT_EQ(buffer.feed("ok\n"), lines({ "ok" }));
}

TEST(LineBufferTest, ALongLineInSmallPiecesStaysWithinTheCap)
{
    LineBuffer buffer(1 << 20);
    // 1024 pieces of 1024 bytes make 1048576, exactly the cap, so the line is still allowed.
    const QByteArray piece(1024, 'x');
    for (int i = 0; i < 1024; ++i)
        ASSERT_TRUE(buffer.feed(piece).isEmpty());
    EXPECT_FALSE(buffer.overflowed);
    const QList<QByteArray> out = buffer.feed("\n");
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out.first().size(), 1 << 20);
    // The count starts again after a finished line: 1024 bytes plus the rest reach the cap
    // exactly, and the single "z" passes it.
    buffer.feed(piece);
    buffer.feed(QByteArray((1 << 20) - 1024, 'y'));
    EXPECT_FALSE(buffer.overflowed);
    buffer.feed("z");
    EXPECT_TRUE(buffer.overflowed);
}

} // namespace
