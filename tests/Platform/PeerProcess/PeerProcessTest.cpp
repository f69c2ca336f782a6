/*
 * Checks what can be learned about a peer process, from socket credentials and from its proc
 * files, using the test process itself as the known answer.
 */
#include "Platform/PeerProcess/PeerProcess.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(PeerProcessTest, ASocketPairNamesThisProcessAndUser)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    // Both ends belong to this process, so the peer is the test itself. The credentials must be
    // fetched while the socket is open.
    const PeerProcess::Credentials peer = PeerProcess::peerCredentials(fds[0]);
    close(fds[0]);
    close(fds[1]);
    ASSERT_TRUE(peer.known);
    EXPECT_EQ(peer.pid, getpid());
    EXPECT_EQ(peer.uid, PeerProcess::currentUid());
}

TEST(PeerProcessTest, NoCredentialsWithoutASocket)
{
    EXPECT_FALSE(PeerProcess::peerCredentials(-1).known);
    // A pipe is a valid descriptor but no socket, unlike the -1 above.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_FALSE(PeerProcess::peerCredentials(fds[0]).known);
    close(fds[0]);
    close(fds[1]);
}

TEST(PeerProcessTest, ProcFilesOfThisProcess)
{
    // Tied to the name of the test program, so renaming that target breaks this line.
    EXPECT_TRUE(PeerProcess::executablePath(getpid()).endsWith(QStringLiteral("/PlatformPeerProcess_tests")));
    EXPECT_EQ(PeerProcess::parentPid(getpid()), getppid());
    EXPECT_GT(PeerProcess::startTime(getpid()), 0u);
    EXPECT_EQ(PeerProcess::startTime(getpid()), PeerProcess::startTime(getpid()));
}

TEST(PeerProcessTest, UnknownProcessesGiveEmptyAnswers)
{
    // The last value does not fit a 32-bit process id; cut down to 32 bits it would become 0.
    for (int64_t pid : { int64_t(0), int64_t(-5), int64_t(1) << 40 }) {
        EXPECT_TRUE(PeerProcess::executablePath(pid).isEmpty()) << pid;
        EXPECT_EQ(PeerProcess::parentPid(pid), 0) << pid;
        EXPECT_EQ(PeerProcess::startTime(pid), 0u) << pid;
    }
}

TEST(PeerProcessTest, StatFieldsAreCountedAfterTheLastParenthesis)
{
    // Field 22 is the start time; the command name may hold blanks and ')'.
    QByteArray tail;
    // The fields hold their own numbers except field 22, so an error in counting shows which field
    // was read.
    for (int field = 3; field <= 30; ++field)
        tail += ' ' + QByteArray::number(field == 22 ? 987654 : field);
    EXPECT_EQ(PeerProcess::startTimeFromStat("42 (evil) 1 2 3) " + tail), 987654u);
    EXPECT_EQ(PeerProcess::startTimeFromStat("42 (plain)" + tail), 987654u);
    EXPECT_EQ(PeerProcess::startTimeFromStat("42 (short) S 1 2"), 0u);
    EXPECT_EQ(PeerProcess::startTimeFromStat("garbage"), 0u);
}

} // namespace
