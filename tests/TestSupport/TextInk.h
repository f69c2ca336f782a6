#pragma once

// A line of text as a picture shows it: its stretches of ink in reading order, and whether it
// ends in an ellipsis, so that a test can tell from the pixels a title drawn whole from one
// elided with "…".

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace TestSupport {

// One stretch of ink along the line between blank columns (or blank rows, for text that runs
// downwards): its length along the line and its extent across it.
struct InkRun {
    int length = 0;
    int across = 0;
};

// The stretches of the area [alongFrom, alongTo] x [acrossFrom, acrossTo] (both ends included);
// ink(along, across) tells whether that pixel is ink.
template <typename Ink>
std::vector<InkRun> inkRuns(int alongFrom, int alongTo, int acrossFrom, int acrossTo, Ink&& ink)
{
    std::vector<InkRun> runs;
    bool inRun = false;
    int low = 0;
    int high = 0;
    for (int along = alongFrom; along <= alongTo; ++along) {
        int first = -1;
        int last = -1;
        for (int across = acrossFrom; across <= acrossTo; ++across) {
            if (ink(along, across)) {
                first = first < 0 ? across : first;
                last = across;
            }
        }
        if (first < 0) {
            inRun = false;
            continue;
        }
        if (!inRun)
            runs.push_back(InkRun());
        low = inRun ? std::min(low, first) : first;
        high = inRun ? std::max(high, last) : last;
        ++runs.back().length;
        runs.back().across = high - low + 1;
        inRun = true;
    }
    return runs;
}

// The line ends in an ellipsis after at least one letter: its last three stretches are dots, far
// lower and narrower than its tallest letter.
inline testing::AssertionResult endsInEllipsis(const std::vector<InkRun>& runs)
{
    int tallest = 0;
    for (const InkRun& run : runs)
        tallest = std::max(tallest, run.across);
    const auto dot
        = [&](const InkRun& run) { return run.across * 3 <= tallest && run.length * 3 <= tallest; };
    size_t dots = 0;
    while (dots < runs.size() && dot(runs[runs.size() - 1 - dots]))
        ++dots;
    if (dots == 3 && runs.size() > 3)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << runs.size() << " stretches of ink, " << dots
                                       << " dots at the end, the letters " << tallest << " pixels high";
}

} // namespace TestSupport
