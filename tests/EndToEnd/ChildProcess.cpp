/*
 * Starts a program with fork and execve in its own process group, and tracks it until its wait
 * status has been collected. The constructor resolves the executable and builds its arrays, then
 * the child sets up its group, streams and descriptors before execve. Every later question about
 * the end goes through m_status, which only reap() fills, so the const queries report an end only
 * after running(), waitForExit() or killGroup() has noticed it.
 */
#include "ChildProcess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string findInPath(const std::string& program)
{
    // A name with a slash is taken as a path and returned unchecked; a wrong one shows up only as
    // the child's exit code 127.
    if (program.find('/') != std::string::npos)
        return program;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        // For "/usr/bin:/bin", the first round takes 0 to 8 and the second 9 to 13; start then
        // becomes 14, past the size, which ends the loop.
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    throw std::runtime_error(program + " is not installed");
}

// The pointers refer into the given strings, so the vector must outlive the result and stay
// unchanged. The closing null is the end mark execve needs.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildProcess::ChildProcess(const Options& options)
    : m_name(options.argv.at(0))
{
    // Everything the child needs is made before the fork: after it, in a process with threads,
    // only async-signal-safe calls are allowed.
    const std::string executable = findInPath(options.argv.at(0));
    std::vector<std::string> args = options.argv;
    std::vector<std::string> environment = options.environment;
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(environment);
    const std::string output = options.output.empty() ? std::string("/dev/null") : options.output.string();
    const std::string folder = options.workingFolder.string();
    const pid_t parent = getpid();

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    if (m_pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would ever come; a changed
        // parent pid reveals that.
        if (getppid() != parent)
            _exit(127);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        for (const auto& [number, descriptor] : options.descriptors) {
            // dup2 onto the same number does nothing and would leave close-on-exec set, so the
            // flag is cleared by hand.
            if (number == descriptor)
                fcntl(descriptor, F_SETFD, 0);
            else
                dup2(descriptor, number);
        }
        if (!folder.empty() && chdir(folder.c_str()) != 0)
            _exit(127);
        // A blocked signal mask survives execve, so the program would otherwise inherit the one of
        // the forking thread.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execve(executable.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // Set here too, so that the group exists before the parent signals it.
    setpgid(m_pid, m_pid);
}

ChildProcess::~ChildProcess()
{
    killGroup();
}

bool ChildProcess::reap(bool block)
{
    // A pid can be waited for only once, so the stored status answers all later calls.
    if (m_status)
        return true;
    int status = 0;
    const pid_t result = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    if (result == m_pid) {
        m_status = status;
        return true;
    }
    return false;
}

bool ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ChildProcess::running()
{
    return !reap(false);
}

bool ChildProcess::exitedNormally() const
{
    return m_status && WIFEXITED(*m_status);
}

int ChildProcess::exitCode() const
{
    return exitedNormally() ? WEXITSTATUS(*m_status) : -1;
}

int ChildProcess::terminatingSignal() const
{
    return m_status && WIFSIGNALED(*m_status) ? WTERMSIG(*m_status) : 0;
}

std::string ChildProcess::describeEnd() const
{
    if (!m_status)
        return m_name + " still running";
    if (exitedNormally())
        return m_name + " ended with exit code " + std::to_string(exitCode());
    return m_name + " killed by signal " + std::to_string(terminatingSignal()) + " (" +
        strsignal(terminatingSignal()) + ")";
}

void ChildProcess::signal(int number) const
{
    if (!m_status)
        kill(m_pid, number);
}

void ChildProcess::killGroup()
{
    // The negative pid addresses the whole group.
    kill(-m_pid, SIGKILL);
    reap(true);
}
