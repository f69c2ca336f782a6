/*
 * Draws random numbers on four threads at once and checks that the pooled values hardly repeat.
 */
#include "Core/Math/RandomSeeds.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

TEST(RandomSeeds, ValuesDifferAcrossThreads)
{
    std::vector<std::vector<uint32_t>> drawn(4);
    std::vector<std::thread> threads;
    // Each thread appends only to its own vector, and the vectors are read after the joins, so no
    // lock is needed.
    for (auto& values : drawn)
        threads.emplace_back([&values] {
            for (int i = 0; i < 500; ++i)
                values.push_back(randomNumber());
        });
    for (auto& thread : threads)
        thread.join();
    std::set<uint32_t> distinct;
    for (const auto& values : drawn)
        distinct.insert(values.begin(), values.end());
    EXPECT_GT(distinct.size(), 1990u); // 2000 draws of 32 bits rarely repeat
}

} // namespace
