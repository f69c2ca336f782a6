/*
 * Checks, case by case, how a title takes an addition and how a recording format becomes one. The
 * second test compares each format with a reference format, and what it expects has the form that
 * the first test puts into titles.
 */
#include "MainWindow/Window/NewDocumentNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* title;
    const char* addition;
    const char* expected;
};

TEST(NewDocumentNames, TheAdditionGoesBetweenTheBaseNameAndTheSuffix)
{
    // The addition goes before the last dot, or at the end if there is none. A leading "./" is
    // dropped and a trailing ":2" stays last, so "take.wav:2" with "_L" gives "take_L.wav:2".
    const NameCase cases[] = {
        { "take.wav", "_L", "take_L.wav" },
        { "take", "_R", "take_R" },
        { "voice.take.flac", "_L", "voice.take_L.flac" },
        { "./take.wav", "_L", "take_L.wav" },
        { "songs/take.wav", "_48k", "songs/take_48k.wav" },
        { "take.wav:2", "_L", "take_L.wav:2" },
        { "voice.wav", "", "voice.wav" },
    };
    for (const NameCase& each : cases)
        EXPECT_EQ(
            NewDocumentNames::withAddition(QString::fromUtf8(each.title), QString::fromUtf8(each.addition)),
            QString::fromUtf8(each.expected))
            << each.title;
}

struct FormatCase {
    int rate, bits, channels;
    const char* expected;
};

TEST(NewDocumentNames, TheFormatAdditionNamesWhatDiffersFromA44kStereo16BitDocument)
{
    // Parts equal to the reference of 44100, 0 and 2 are left out: 96000, 0, 1 gives "_96k_mono".
    // A rate that is not a whole number of thousands is written in full, as "_22050".
    const FormatCase cases[] = {
        { 48000, 1, 1, "_48k_24bit_mono" },
        { 22050, 0, 2, "_22050" },
        { 44100, 2, 2, "_32f" },
        { 44100, 0, 2, "" },
        { 96000, 0, 1, "_96k_mono" },
    };
    for (const FormatCase& each : cases)
        EXPECT_EQ(NewDocumentNames::formatAddition(each.rate, each.bits, each.channels, 44100, 0, 2),
            QString::fromUtf8(each.expected))
            << each.expected;
    // A different reference brings out the names of the values left out above.
    EXPECT_EQ(
        NewDocumentNames::formatAddition(44100, 0, 2, 48000, 1, 1), QStringLiteral("_44100_16bit_stereo"));
}

} // namespace
