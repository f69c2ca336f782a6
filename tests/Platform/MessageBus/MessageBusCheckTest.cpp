/*
 * Probes message bus addresses against a private daemon and against sockets that stay silent,
 * close at once or leave clients in their queue, then compares the verdicts. The probe tests hand
 * an address straight to the probe; the tests of the whole check set the bus variables first, then
 * look at what the check left in them and at its report. Table rows become tests of their own,
 * named after the row. Servers are held in the scope of the test, because they have to outlive the
 * probe. Tests that need a daemon are skipped when none starts.
 */
#include "Platform/MessageBus/MessageBusCheck.h"

#include "TestSupport/PrivateBus.h"
#include "TestSupport/SilentSocketServer.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

using Answer = MessageBusCheck::Answer;
using Behaviour = TestSupport::SilentSocketServer::Behaviour;
using Clock = std::chrono::steady_clock;

// The rows of checkCases spell this value out as "300 ms" in the report text they look for, so
// both have to change together.
constexpr std::chrono::milliseconds kBound { 300 };

// Sets or removes an environment variable for the life of the object.
class ScopedVariable {
public:
    // Keeps the pointer, not a copy of the name, so the name must outlive the object; the callers
    // pass string literals.
    ScopedVariable(const char* name, const std::optional<std::string>& value)
        : m_name(name)
    {
        // The old value is copied before the variable is changed, because setenv may invalidate
        // the pointer that getenv returned.
        if (const char* before = std::getenv(name))
            m_before = before;
        // No value removes the variable, which is a different state from setting it to an empty
        // string.
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        // A variable that did not exist before is removed again rather than left behind empty.
        if (m_before)
            ::setenv(m_name, m_before->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the old value a second time, at whatever moment it was destroyed.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_before;
};

// The text for a missing variable is the same one the tests pass to value_or(), so an unset
// variable compares equal to an absent address.
std::string value(const char* name)
{
    const char* set = std::getenv(name);
    return set ? set : "(unset)";
}

// Abstract socket names live outside the file system, so a temporary folder cannot keep two test
// runs apart; the process id does.
std::string abstractName(const char* what)
{
    return "@tsv-bus-check-" + std::to_string(::getpid()) + "-" + what;
}

TEST(MessageBusCheck, ABusDaemonAnswers)
{
    TestSupport::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    // Far longer than kBound, so that a slow machine does not make a working daemon look silent.
    EXPECT_EQ(MessageBusCheck::probe(bus.address().toStdString(), std::chrono::seconds(10)), Answer::Answers);
}

// The address is a function because its sockets can only be made once the test has its folder. The
// servers it starts go into the vector, which keeps them alive after the function returns.
struct ProbeCase {
    const char* name;
    // The address to probe, given the test's folder.
    std::function<std::string(const TestSupport::TempDir&, std::vector<std::unique_ptr<TestSupport::SilentSocketServer>>&)>
        address;
    Answer expected;
};

std::unique_ptr<TestSupport::SilentSocketServer> server(const std::string& name, Behaviour behaviour)
{
    return std::make_unique<TestSupport::SilentSocketServer>(name, behaviour);
}

const ProbeCase probeCases[] = {
    { "TakesAndNeverAnswers",
        [](const auto& dir, auto& servers) {
            servers.push_back(server(dir.file("bus").string(), Behaviour::TakesAndNeverAnswers));
            return servers.back()->address();
        },
        Answer::Silent },
    { "AbstractNameThatNeverAnswers",
        [](const auto&, auto& servers) {
            servers.push_back(server(abstractName("abstract"), Behaviour::TakesAndNeverAnswers));
            return servers.back()->address();
        },
        Answer::Silent },
    { "LeavesTheConnectionInItsQueue",
        [](const auto& dir, auto& servers) {
            // The kernel completes the connection while it waits in the queue, so the client is
            // connected although nobody accepts it. The verdict has to come from the missing
            // answer, not from a failed connect.
            servers.push_back(server(dir.file("bus").string(), Behaviour::NeverTakes));
            return servers.back()->address();
        },
        Answer::Silent },
    { "ClosesAtOnce",
        [](const auto& dir, auto& servers) {
            servers.push_back(server(dir.file("bus").string(), Behaviour::ClosesAtOnce));
            return servers.back()->address();
        },
        Answer::Refuses },
    { "NoSocket", [](const auto& dir, auto&) { return "unix:path=" + dir.file("none").string(); }, Answer::Refuses },
    // libdbus goes on to the next entry when one takes no connection, and to the next kind when it
    // does not know one.
    { "ASilentSecondEntry",
        [](const auto& dir, auto& servers) {
            servers.push_back(server(dir.file("bus").string(), Behaviour::TakesAndNeverAnswers));
            // The first entry has no socket and the second is of an unknown kind, so only the
            // third takes a connection. Silent therefore shows that both earlier entries were
            // passed over.
            return "unix:path=" + dir.file("none").string() + ";unknownkind:x=1;" + servers.back()->address();
        },
        Answer::Silent },
    { "ASilentEntryBehindOneThatAnswers",
        [](const auto& dir, auto& servers) {
            servers.push_back(server(dir.file("refusing").string(), Behaviour::ClosesAtOnce));
            servers.push_back(server(dir.file("silent").string(), Behaviour::TakesAndNeverAnswers));
            // The first entry takes the connection before closing it, and that ends the walk
            // through the list. Had the probe gone on to the second entry, the verdict would be
            // Silent.
            return servers[0]->address() + ";" + servers[1]->address();
        },
        Answer::Refuses },
    { "TcpFirst",
        [](const auto& dir, auto& servers) {
            servers.push_back(server(dir.file("bus").string(), Behaviour::TakesAndNeverAnswers));
            // A tcp entry in front leaves the whole address unchecked, even with a silent unix
            // socket behind it.
            return "tcp:host=127.0.0.1,port=1;" + servers.back()->address();
        },
        Answer::Unchecked },
    { "TurnedOff", [](const auto&, auto&) { return std::string(MessageBusCheck::kTurnedOffAddress); }, Answer::Refuses },
    { "Malformed", [](const auto&, auto&) { return std::string("unix:path"); }, Answer::Refuses },
    { "Empty", [](const auto&, auto&) { return std::string(); }, Answer::Refuses },
};

class MessageBusProbe : public testing::TestWithParam<ProbeCase> {
};

TEST_P(MessageBusProbe, TellsHowTheBusAnswersWithinTheBound)
{
    // Declared before the servers and so destroyed after them: the folder is still there while
    // they shut down.
    TestSupport::TempDir dir;
    std::vector<std::unique_ptr<TestSupport::SilentSocketServer>> servers;
    const std::string address = GetParam().address(dir, servers);
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(MessageBusCheck::probe(address, kBound), GetParam().expected) << address;
    // A silent bus costs the bound, no more (with room for a loaded machine).
    EXPECT_LT(Clock::now() - start, kBound + std::chrono::seconds(5)) << address;
}

// The name function supplies the end of each test name, so row names must be unique and made only
// of characters a test name allows.
INSTANTIATE_TEST_SUITE_P(, MessageBusProbe, testing::ValuesIn(probeCases),
    [](const testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

TEST(MessageBusCheck, AQueueThatStaysFullIsSilent)
{
    TestSupport::TempDir dir;
    TestSupport::SilentSocketServer queue(dir.file("bus").string(), Behaviour::NeverTakes);
    // The first client fills the queue of one, and stays there; the next finds it full until the bound.
    EXPECT_EQ(MessageBusCheck::probe(queue.address(), kBound), Answer::Silent);
    // Only the second probe is timed; the first one is there to occupy the queue.
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(MessageBusCheck::probe(queue.address(), kBound), Answer::Silent);
    // The lower limit shows that a full queue is waited on for the whole bound and not reported at
    // the first failed connect.
    EXPECT_GE(Clock::now() - start, kBound);
}

// The environment after the check, for the session and the system bus.
struct CheckCase {
    const char* name;
    // Unset and SilentInTheRuntimeFolder both leave the address variable out; they differ in
    // whether the runtime folder holds a silent socket.
    enum class Bus { Answering, Silent, Unset, SilentInTheRuntimeFolder, None } session, system;
    const char* sessionAfter; // "=" the address it had, else the value
    const char* systemAfter;
    const char* logged; // a part of the report
};

const CheckCase checkCases[] = {
    { "SilentSession", CheckCase::Bus::Silent, CheckCase::Bus::None, MessageBusCheck::kTurnedOffAddress, "=",
        "silent does not answer within 300 ms" },
    { "SilentSystem", CheckCase::Bus::Answering, CheckCase::Bus::Silent, "=", MessageBusCheck::kTurnedOffAddress,
        "silent does not answer within 300 ms" },
    { "UnsetSessionIsNotLaunched", CheckCase::Bus::Unset, CheckCase::Bus::None, MessageBusCheck::kTurnedOffAddress,
        "=", "none is launched" },
    { "SilentSessionInTheRuntimeFolder", CheckCase::Bus::SilentInTheRuntimeFolder, CheckCase::Bus::None,
        MessageBusCheck::kTurnedOffAddress, "=", "/bus does not answer within 300 ms" },
    { "AnsweringBusesStay", CheckCase::Bus::Answering, CheckCase::Bus::Answering, "=", "=", " answers" },
};

class MessageBusCheckOfTheBuses : public testing::TestWithParam<CheckCase> {
};

TEST_P(MessageBusCheckOfTheBuses, TurnsOffWhatWouldHoldUpAConnection)
{
    const CheckCase& c = GetParam();
    TestSupport::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "no dbus-daemon";
    TestSupport::TempDir dir;
    TestSupport::SilentSocketServer silent(dir.file("silent").string(), Behaviour::TakesAndNeverAnswers);
    // The socket is called "bus" because that is the name looked for in the runtime folder, as the
    // "/bus does not answer" row expects.
    TestSupport::SilentSocketServer runtimeBus(dir.file("bus").string(), Behaviour::TakesAndNeverAnswers);
    const auto addressFor = [&](CheckCase::Bus kind) -> std::optional<std::string> {
        switch (kind) {
        case CheckCase::Bus::Answering:
            return bus.address().toStdString();
        case CheckCase::Bus::Silent:
            return silent.address();
        case CheckCase::Bus::None:
            // Nothing listens at this path. Connections to it fail at once, so the check leaves
            // such an address as it was.
            return "unix:path=" + dir.file("none").string();
        default:
            return std::nullopt;
        }
    };
    const std::optional<std::string> session = addressFor(c.session);
    const std::optional<std::string> system = addressFor(c.system);
    ScopedVariable sessionVariable("DBUS_SESSION_BUS_ADDRESS", session);
    ScopedVariable systemVariable("DBUS_SYSTEM_BUS_ADDRESS", system);
    // In the other cases the variable names a path the test puts nothing at, so the silent "bus"
    // socket above cannot affect them.
    ScopedVariable runtime("XDG_RUNTIME_DIR",
        c.session == CheckCase::Bus::SilentInTheRuntimeFolder ? dir.path().string() : dir.file("empty").string());

    const std::vector<std::string> report = MessageBusCheck::checkBuses(kBound);

    std::string said;
    for (const std::string& line : report)
        said += line + "\n";
    // The "=" is compared as a std::string, since comparing two char pointers would compare
    // addresses instead of text.
    EXPECT_EQ(value("DBUS_SESSION_BUS_ADDRESS"), c.sessionAfter == std::string("=") ? session.value_or("(unset)") : c.sessionAfter)
        << said;
    EXPECT_EQ(value("DBUS_SYSTEM_BUS_ADDRESS"), c.systemAfter == std::string("=") ? system.value_or("(unset)") : c.systemAfter)
        << said;
    EXPECT_NE(said.find(c.logged), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(, MessageBusCheckOfTheBuses, testing::ValuesIn(checkCases),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

} // namespace
