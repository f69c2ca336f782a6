/*
 * Checks how a RemoteConnection writes, holds back and drops its output, and when it asks to be
 * woken. It gets one end of a non-blocking socket pair and a callback that counts the wakes. The
 * test reads the other end as the peer and also plays the socket thread, by calling flush() and
 * woken() itself.
 */
#include "Remote/Server/RemoteConnection.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connection on one end of a socket pair; the test reads the other end.
class RemoteConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_fds), 0);
    }
    // Closes the peer's end only; make() has handed the other descriptor to the connection.
    void TearDown() override { close(m_fds[1]); }

    std::unique_ptr<RemoteConnection> make(int64_t maxWaitingBytes)
    {
        return std::make_unique<RemoteConnection>(m_fds[0], maxWaitingBytes, [this] { ++wakes; });
    }

    // What has arrived at the peer; true once the connection's end is shut or closed.
    bool readPeer(QByteArray& into)
    {
        char buffer[65536];
        for (;;) {
            const ssize_t count = read(m_fds[1], buffer, sizeof buffer);
            if (count > 0) {
                into.append(buffer, count);
                continue;
            }
            // Zero is the end of the stream. A negative count, as when nothing more is there to
            // read for now, gives false.
            return count == 0;
        }
    }

    int wakes = 0;

private:
    int m_fds[2] = { -1, -1 };
};

TEST_F(RemoteConnectionTest, WhatTheSocketTakesIsWrittenAtOnceAndTheRestWaitsInOrder)
{
    // A bound of 1 GiB, far above the 8 MiB sent below, so nothing is dropped here.
    auto connection = make(int64_t(1) << 30);
    connection->sendLine("one");
    QByteArray received;
    readPeer(received);
    EXPECT_EQ(received, "one\n");
    EXPECT_EQ(wakes, 0);

    // More than a socket holds: the rest waits, and the socket thread is asked once to write it.
    const QByteArray big(8 << 20, 'x');
    connection->sendLine(big);
    EXPECT_GT(connection->waitingBytes(), 0);
    connection->sendLineLater("two");
    connection->sendLine("three");
    EXPECT_EQ(wakes, 1);
    received.clear();
    // The peer has to be emptied before each flush, since a full socket takes nothing more.
    while (connection->waitingBytes() > 0) {
        readPeer(received);
        ASSERT_GE(connection->flush(), 0);
    }
    readPeer(received);
    EXPECT_EQ(received, big + "\ntwo\nthree\n");
    EXPECT_EQ(connection->flush(), 0);
}

TEST_F(RemoteConnectionTest, PastTheBoundTheConnectionIsDroppedAndItsSocketShutDown)
{
    auto connection = make(1000);
    connection->sendLine(QByteArray(8 << 20, 'x'));
    ASSERT_GT(connection->waitingBytes(), 1000);
    // One line may pass the bound: these 8 MiB are still kept at a bound of 1000, and only the
    // next line drops the connection.
    EXPECT_FALSE(connection->isOverflowed());
    connection->sendLine("more");
    EXPECT_TRUE(connection->isOverflowed());
    EXPECT_EQ(connection->waitingBytes(), 0);
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(connection->flush(), -1);
    QByteArray received;
    EXPECT_TRUE(readPeer(received));
    EXPECT_FALSE(received.contains("more"));
}

TEST_F(RemoteConnectionTest, ARequestDoneWakesOnlyAPausedConnectionOrTheLastOfAnEndedOne)
{
    auto connection = make(1000);
    connection->requestQueued(10);
    connection->requestQueued(20);
    EXPECT_EQ(connection->queuedRequests(), 2);
    EXPECT_EQ(connection->queuedBytes(), 30);
    connection->requestDone(10);
    EXPECT_EQ(wakes, 0);

    connection->setPaused(true);
    connection->requestQueued(5);
    connection->requestDone(5);
    connection->requestDone(20);
    // One wake waits at a time.
    EXPECT_EQ(wakes, 1);
    // Takes the pending wake, so that a later reason to wake counts again.
    connection->woken();
    connection->setPaused(false);

    connection->setReadEnded();
    // Two requests are left to finish after the end of reading: the first one done wakes nobody,
    // the last one does.
    connection->requestQueued(1);
    connection->requestQueued(1);
    connection->requestDone(1);
    EXPECT_EQ(wakes, 1);
    connection->requestDone(1);
    EXPECT_EQ(wakes, 2);
    EXPECT_EQ(connection->queuedRequests(), 0);
    EXPECT_EQ(connection->queuedBytes(), 0);
}

} // namespace
