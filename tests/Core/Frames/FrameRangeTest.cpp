/*
 * Checks a single half-open frame range: what it shares with another one, what is left after
 * subtracting, joining, moving and splitting, and its forms as text, XML and variant. Most tests
 * run through a table of cases and name the failing one by its ranges. Output arguments often
 * start with values that no case expects, so one that isn't written shows up. Much attention goes
 * to empty results, as some methods return them as {0,0} and others keep their position.
 */
#include "Core/Frames/FrameRange.h"

#include <QVariant>

#include <cstring>

#include <gtest/gtest.h>

namespace {

using R = FrameRange;

TEST(FrameRangeTest, IntersectionIsCanonicalEmptyWhenNothingIsShared)
{
    struct Case {
        R a, b, expected;
    };
    // Ranges that only touch, such as {10,20} and {20,30}, share nothing and give {0,0}, not an
    // empty range at 20.
    const Case cases[] = {
        { { 10, 20 }, { 15, 30 }, { 15, 20 } },
        { { 10, 20 }, { 20, 30 }, { 0, 0 } },
        { { 10, 20 }, { 0, 0 }, { 0, 0 } },
        { { 10, 20 }, { 12, 14 }, { 12, 14 } },
        { { -10, 5 }, { -20, -5 }, { -10, -5 } },
        { { 30, 40 }, { 10, 20 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " & " + c.b.toString());
        EXPECT_EQ(c.a.intersection(c.b), c.expected);
        R out(7, 9);
        c.a.intersect(c.b, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(FrameRangeTest, ContainsReportsPartialOverlapOnlyWhenNotContained)
{
    struct Case {
        R a, b;
        bool contains, partial;
    };
    // An empty range is judged by its position like any other: {0,0} lies within {0,10} but not
    // within {5,10}. A range larger than the container, as {0,20} against {5,10}, counts as a
    // partial overlap.
    const Case cases[] = {
        { { 0, 10 }, { 0, 0 }, true, false },
        { { 5, 10 }, { 0, 0 }, false, false },
        { { 0, 10 }, { 5, 15 }, false, true },
        { { 0, 10 }, { 2, 5 }, true, false },
        { { 0, 10 }, { 10, 20 }, false, false },
        { { 5, 10 }, { 0, 20 }, false, true },
        { { 0, 10 }, { 0, 10 }, true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " ⊇ " + c.b.toString());
        bool partial = !c.partial;
        EXPECT_EQ(c.a.contains(c.b, &partial), c.contains);
        EXPECT_EQ(partial, c.partial);
        // The flag may be left out, and the answer has to be the same.
        EXPECT_EQ(c.a.contains(c.b), c.contains);
    }
}

TEST(FrameRangeTest, SubtractPlacesPiecesBySideOrPacksThem)
{
    // The range called on is taken away from the other one, so the pieces are what remains of
    // {0,100}.
    struct Case {
        R a;
        bool keepSides;
        R common, before, after;
    };
    const R other(0, 100);
    // Without keepSides a single remaining piece goes into "before", whichever side it is from:
    // {0,60} leaves {60,100} there. With keepSides it goes into "after", and "before" is {0,0}.
    const Case cases[] = {
        { { 40, 60 }, false, { 40, 60 }, { 0, 40 }, { 60, 100 } },
        { { 40, 60 }, true, { 40, 60 }, { 0, 40 }, { 60, 100 } },
        { { 0, 60 }, false, { 0, 60 }, { 60, 100 }, { 0, 0 } },
        { { 0, 60 }, true, { 0, 60 }, { 0, 0 }, { 60, 100 } },
        { { 50, 150 }, false, { 50, 100 }, { 0, 50 }, { 0, 0 } },
        { { -10, 200 }, true, { 0, 100 }, { 0, 0 }, { 0, 0 } },
        { { 200, 300 }, true, { 0, 0 }, { 0, 100 }, { 0, 0 } },
        { { -50, -10 }, true, { 0, 0 }, { 0, 0 }, { 0, 100 } },
        { { -50, -10 }, false, { 0, 0 }, { 0, 100 }, { 0, 0 } },
        { { 100, 120 }, true, { 0, 0 }, { 0, 100 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + (c.keepSides ? " keepSides" : ""));
        R common(1, 2), before(3, 4), after(5, 6);
        c.a.subtract(other, common, before, after, c.keepSides);
        EXPECT_EQ(common, c.common);
        EXPECT_EQ(before, c.before);
        EXPECT_EQ(after, c.after);
    }
}

TEST(FrameRangeTest, SubtractWithOffsetGivesShiftAndPackedPieces)
{
    struct Case {
        R a, b, common;
        int32_t offset;
        R first, second;
    };
    // The pieces are the parts of b outside a, packed to the front. The offset is a's start minus
    // b's start, so 100 and 110 give -10, but it is 0 when the two share no frame.
    const Case cases[] = {
        { { 10, 20 }, { 5, 25 }, { 10, 20 }, 5, { 5, 10 }, { 20, 25 } },
        { { 100, 200 }, { 110, 210 }, { 110, 200 }, -10, { 200, 210 }, { 0, 0 } },
        { { 100, 200 }, { 90, 190 }, { 100, 190 }, 10, { 90, 100 }, { 0, 0 } },
        { { 0, 100 }, { 500, 600 }, { 0, 0 }, 0, { 500, 600 }, { 0, 0 } },
        { { 0, 100 }, { 20, 30 }, { 20, 30 }, -20, { 0, 0 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " - " + c.b.toString());
        R common(1, 2), first(3, 4), second(5, 6);
        // Neither 0 nor any expected offset, so the case without shared frames shows that 0 is
        // really written.
        int32_t offset = 99;
        c.a.subtractWithOffset(c.b, common, offset, first, second);
        EXPECT_EQ(common, c.common);
        EXPECT_EQ(offset, c.offset);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(FrameRangeTest, SymmetricDifferenceKeepsEmptyPiecesAtTheirFrame)
{
    struct Case {
        R a, b, first, second;
    };
    // With different starts, the second piece may be empty but keeps its frame, as {10,10} does.
    // With equal starts there is one difference at most, at the end: it becomes the first piece
    // and the second is {0,0}.
    const Case cases[] = {
        { { 0, 10 }, { 5, 20 }, { 0, 5 }, { 10, 20 } },
        { { 0, 10 }, { 5, 10 }, { 0, 5 }, { 10, 10 } },
        { { 0, 10 }, { 0, 10 }, { 10, 10 }, { 0, 0 } },
        { { 0, 5 }, { 8, 9 }, { 0, 5 }, { 8, 9 } },
        { { 0, 10 }, { 0, 4 }, { 4, 10 }, { 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " ^ " + c.b.toString());
        R first, second;
        c.a.symmetricDifference(c.b, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(FrameRangeTest, UniteIgnoresEmptyRanges)
{
    struct Case {
        R a, b, expected;
    };
    // An empty range adds nothing, wherever it stands: {30,30} doesn't stretch {5,10}. Two filled
    // ranges give the span from the lower start to the higher end, including the gap between them.
    const Case cases[] = {
        { { 0, 0 }, { 5, 10 }, { 5, 10 } },
        { { 5, 10 }, { 0, 0 }, { 5, 10 } },
        { { 5, 10 }, { 30, 30 }, { 5, 10 } },
        { { 5, 10 }, { 20, 30 }, { 5, 30 } },
        { { 20, 30 }, { -5, 25 }, { -5, 30 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " | " + c.b.toString());
        // A copy, because unite changes the range it is called on.
        R a = c.a;
        a.unite(c.b);
        EXPECT_EQ(a, c.expected);
    }
}

TEST(FrameRangeTest, UniteIfTouchingJoinsOnlyTouchingOrOverlapping)
{
    R a(0, 10);
    EXPECT_TRUE(a.uniteIfTouching(R(10, 20)));
    EXPECT_EQ(a, R(0, 20));
    EXPECT_TRUE(a.uniteIfTouching(R(-5, 3)));
    EXPECT_EQ(a, R(-5, 20));

    R b(0, 10);
    // Frame 10 is missing between the two, so nothing is joined and the range stays as it was.
    EXPECT_FALSE(b.uniteIfTouching(R(11, 20)));
    EXPECT_EQ(b, R(0, 10));
}

TEST(FrameRangeTest, MovesKeepTheLength)
{
    R a(10, 20);
    // A start below zero is stopped at 0 and the length of 10 is kept.
    a.moveStartTo(-5);
    EXPECT_EQ(a, R(0, 10));
    a.moveStartTo(42);
    EXPECT_EQ(a, R(42, 52));

    R b(10, 20);
    // Moving the end has no such stop: the start goes to -5. clampStartToZero then shifts the
    // whole range by 5 and doesn't cut it, and a second call changes nothing.
    b.moveEndTo(5);
    EXPECT_EQ(b, R(-5, 5));
    b.clampStartToZero();
    EXPECT_EQ(b, R(0, 10));
    b.clampStartToZero();
    EXPECT_EQ(b, R(0, 10));
}

TEST(FrameRangeTest, SplitEvenlyGivesTheRemainderToTheLastPart)
{
    struct Case {
        R range;
        int n;
        std::vector<R> expected;
    };
    // 10 frames in 3 parts give 3 each, and the last one takes the remaining frame as well. 2
    // frames in 3 parts would give a length of 0, so 1 is used and the part left without frames is
    // {0,0}. A count of zero or less gives no parts.
    const Case cases[] = {
        { { 0, 10 }, 3, { { 0, 3 }, { 3, 6 }, { 6, 10 } } },
        { { 0, 2 }, 3, { { 0, 1 }, { 1, 2 }, { 0, 0 } } },
        { { 100, 104 }, 4, { { 100, 101 }, { 101, 102 }, { 102, 103 }, { 103, 104 } } },
        { { 5, 6 }, 1, { { 5, 6 } } },
        { { 0, 10 }, 0, {} },
        { { 0, 10 }, -2, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range.toString() + " / " + std::to_string(c.n));
        // Starts with an entry to show that the list is replaced and not added to.
        std::vector<R> out { R(1, 2) };
        c.range.splitEvenly(c.n, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(FrameRangeTest, TextForms)
{
    EXPECT_EQ(R(-3, 7).toString(), "[-3,7]");
    // The lowest 32-bit number is written as a subtraction because 2147483648 on its own doesn't
    // fit into an int.
    EXPECT_EQ(R(-2147483647 - 1, 2147483647).toQString(), QStringLiteral("[-2147483648,2147483647]"));
}

TEST(FrameRangeTest, OrdersByStartThenEnd)
{
    EXPECT_LT(R(1, 9), R(2, 3));
    EXPECT_LT(R(2, 3), R(2, 4));
    // The same object is returned each time, so a reference to it can be kept.
    EXPECT_EQ(&FrameRange::emptyRange(), &FrameRange::emptyRange());
    EXPECT_EQ(FrameRange::emptyRange(), R(0, 0));
}

TEST(FrameRangeTest, XmlAttributesReadLikeDecimalIntegers)
{
    struct Case {
        const char* xml;
        R expected;
    };
    // Reading stops at the first character that isn't part of a whole number, so "12abc" gives 12
    // and "3.9" gives 3. Text without a leading number gives 0, while a missing attribute leaves
    // the old value alone.
    const Case cases[] = {
        { "<R start=\"12\" end=\"34\"/>", { 12, 34 } },
        { "<R start=\"  -5\" end=\"+7\"/>", { -5, 7 } },
        { "<R start=\"12abc\" end=\"3.9\"/>", { 12, 3 } },
        { "<R start=\"abc\" end=\"\"/>", { 0, 0 } },
        { "<R start=\"4\"/>", { 4, 88 } },
        { "<R/>", { 77, 88 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        const XmlDocument doc = XmlDocument::parse(c.xml, std::strlen(c.xml));
        // The starting values tell a missing attribute, which keeps 77 or 88, from an unreadable
        // one, which gives 0.
        R r(77, 88);
        r.readFromElement(doc.root());
        EXPECT_EQ(r, c.expected);
    }
}

TEST(FrameRangeTest, XmlRoundTrip)
{
    XmlDocument doc("Range");
    XmlElement root = doc.root();
    // A negative start and the highest 32-bit end have to survive the way through text.
    R(-3, 2147483647).writeToElement(root);
    EXPECT_EQ(root.attribute("start").value(), "-3");
    EXPECT_EQ(root.attribute("end").value(), "2147483647");

    const std::string text = doc.toText();
    const XmlDocument back = XmlDocument::parse(text.data(), text.size());
    R r;
    r.readFromElement(back.root());
    EXPECT_EQ(r, R(-3, 2147483647));
}

TEST(FrameRangeTest, TravelsInAVariantUnderItsName)
{
    // The name is compared as text, so renaming the type or moving it into a namespace would break
    // this check.
    EXPECT_STREQ(QMetaType::fromType<FrameRange>().name(), "FrameRange");
    const QVariant v = QVariant::fromValue(R(3, 9));
    EXPECT_EQ(v.value<FrameRange>(), R(3, 9));
}

} // namespace
