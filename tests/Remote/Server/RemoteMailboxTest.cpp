/*
 * Exercises a mailbox as its owner's event loop would: another thread posts tasks, polling the
 * descriptor tells whether some wait, and take hands over the batch for the caller to run. Closing
 * drops what waits and what comes later.
 */
#include "Remote/Server/RemoteMailbox.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

bool signalled(const RemoteMailbox& mailbox)
{
    pollfd entry { mailbox.fd(), POLLIN, 0 };
    // The zero timeout makes poll report the present state and return at once, so an empty mailbox
    // gives 0 instead of blocking the test.
    return poll(&entry, 1, 0) == 1 && (entry.revents & POLLIN);
}

TEST(RemoteMailboxTest, TasksFromAnotherThreadRunInTheOrderPosted)
{
    RemoteMailbox mailbox;
    ASSERT_GE(mailbox.fd(), 0);
    EXPECT_FALSE(signalled(mailbox));
    std::vector<int> ran;
    std::thread poster([&] {
        for (int i = 0; i < 1000; ++i)
            mailbox.post([&ran, i] { ran.push_back(i); });
    });
    // After the join all 1000 posts are done, so one take must return them all.
    poster.join();
    EXPECT_TRUE(signalled(mailbox));
    for (RemoteMailbox::Task& task : mailbox.take())
        task();
    EXPECT_FALSE(signalled(mailbox));
    ASSERT_EQ(ran.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(ran[static_cast<size_t>(i)], i);

    // A task posted after a take signals again.
    mailbox.post([] {});
    EXPECT_TRUE(signalled(mailbox));
    EXPECT_EQ(mailbox.take().size(), 1u);
}

TEST(RemoteMailboxTest, CloseDropsWaitingAndLaterTasks)
{
    RemoteMailbox mailbox;
    auto held = std::make_shared<int>(0);
    mailbox.post([held] {});
    mailbox.close();
    // The dropped task's captures are released at once.
    EXPECT_EQ(held.use_count(), 1);
    mailbox.post([held] {});
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_TRUE(mailbox.take().empty());
}

} // namespace
