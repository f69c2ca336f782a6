#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// A process of the test's world, started in a process group of its own that goes with the object:
// the destructor kills the whole group (the process and whatever it started), so nothing outlives a
// test, also one that fails or times out. Should the test process itself be killed, the kernel
// kills the child with it.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> argv; // argv[0] is looked up in PATH
        std::vector<std::string> environment; // "NAME=value" entries, the whole environment
        std::filesystem::path output; // standard output and error, appended; empty: /dev/null
        std::filesystem::path workingFolder; // empty: the test's own
        // Descriptors handed to the child: (number in the child, descriptor here).
        std::vector<std::pair<int, int>> descriptors;
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    const std::string& name() const { return m_name; }

    // Waits for the end of the process; false when it still runs after the timeout.
    bool waitForExit(std::chrono::milliseconds timeout);
    bool running();
    // After the end: whether it returned from main (or called exit) and with which code, or the
    // signal that ended it.
    bool exitedNormally() const;
    int exitCode() const;
    int terminatingSignal() const;
    // "exit code 0", "killed by signal 11", "still running".
    std::string describeEnd() const;

    // Sends a signal to the process alone.
    void signal(int number) const;
    // Kills the process group and reaps the process.
    void killGroup();

private:
    bool reap(bool block);

    std::string m_name;
    pid_t m_pid = -1;
    std::optional<int> m_status;
};
