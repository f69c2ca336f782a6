#include "TestWorld.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The fallback stands in for an unset variable only; one that is set but empty gives an empty
// string.
std::string environmentValue(const char* name, const std::string& fallback = {})
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : fallback;
}

// Sets key=value in a colon-separated sanitizer option list.
std::string withOption(std::string options, const std::string& key, const std::string& value)
{
    const std::string prefix = key + "=";
    // The key counts only at the start of the list or right after a colon, so "leaks" is not found
    // inside "detect_leaks=1".
    size_t at = options.rfind(prefix, 0) == 0 ? 0 : options.find(":" + prefix);
    if (at == std::string::npos)
        return options.empty() ? prefix + value : options + ":" + prefix + value;
    // Steps over the colon, so that only the entry is replaced. In "a=1:detect_leaks=1:b=2" the
    // match is at 3, the entry runs from 4 up to the colon at 18, and the neighbours stay as they
    // are.
    at += options[at] == ':' ? 1 : 0;
    const size_t end = options.find(':', at);
    return options.replace(at, end == std::string::npos ? std::string::npos : end - at, prefix + value);
}

// Reads the first line a child writes to the pipe (its display number or bus address).
std::string readLine(int descriptor, std::chrono::milliseconds timeout, const std::string& what)
{
    std::string line;
    // One deadline covers the whole line, so output that arrives in pieces does not prolong the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd entry { descriptor, POLLIN, 0 };
        if (left.count() <= 0 || poll(&entry, 1, static_cast<int>(left.count())) <= 0)
            throw std::runtime_error(what + " did not start");
        char buffer[256];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        // A count of 0 means that every write end is closed, so the child has gone. This shows
        // only if the caller has closed its own write end first.
        if (count <= 0)
            throw std::runtime_error(what + " ended before it started");
        line.append(buffer, static_cast<size_t>(count));
    }
    return line.substr(0, line.find('\n'));
}

// Both ends are close-on-exec, so that they do not leak into unrelated children; a write end left
// open there would hide the end of the output from readLine.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe()
    {
        closeWrite();
        ::close(read);
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        // Marks the end as closed, so that the destructor's call does not close a descriptor
        // number that may be in use again.
        write = -1;
    }
};

// Asks the session bus for the accessibility bus, which starts its launcher.
std::string accessibilityBusAddress(const std::string& sessionBus)
{
    DBusError error;
    dbus_error_init(&error);
    // A private connection, because libdbus forbids closing a shared one. It has to be registered
    // before the bus takes any other call from it.
    DBusConnection* connection = dbus_connection_open_private(sessionBus.c_str(), &error);
    std::string address;
    if (connection && dbus_bus_register(connection, &error)) {
        DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
        const int timeoutMs = static_cast<int>(std::chrono::milliseconds(Deadlines::start).count());
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, timeoutMs, &error);
        const char* text = nullptr;
        // The text belongs to the reply, so it is copied before the reply is released.
        if (reply && dbus_message_get_args(reply, &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
            address = text;
        if (reply)
            dbus_message_unref(reply);
        dbus_message_unref(call);
    }
    // Copied for the exception below, because freeing the error also frees its message.
    const std::string reason = dbus_error_is_set(&error) ? error.message : "";
    dbus_error_free(&error);
    if (connection) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    if (address.empty())
        throw std::runtime_error("no accessibility bus: " + reason);
    return address;
}

// Whether a name has an owner on the bus.
bool nameHasOwner(const std::string& bus, const char* name)
{
    // A bus that cannot be reached counts as a name without an owner, so that callers can simply
    // poll until a service appears.
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(bus.c_str(), &error);
    bool owned = false;
    if (connection && dbus_bus_register(connection, &error))
        owned = dbus_bus_name_has_owner(connection, name, &error);
    dbus_error_free(&error);
    if (connection) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    return owned;
}

// Connecting tells more than the socket's file does: the file can outlast a killed server, but a
// connection needs one that listens.
bool acceptsConnections(const std::string& socketPath)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address is zeroed and the copy leaves out the last byte, so the path stays terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return connected;
}

} // namespace

// A throw in here skips the destructor: the helpers started so far end with their members, but the
// folder with their output files stays on disk.
TestWorld::TestWorld(const Options& options)
    : m_programEnvironment(options.programEnvironment)
{
    // mkdtemp writes the name it chose over the six X's, so the string has to be writable and
    // afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "tsv-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_folder = pattern;
    freshHome();
    for (const fs::path& folder : { tempFolder(), m_folder / "etc-xdg", m_folder / "runtime" })
        fs::create_directories(folder);
    // A runtime folder must be open to its owner alone; replacing the permissions makes this hold
    // whatever the umask is.
    fs::permissions(m_folder / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    startDisplay(options.screenWidth, options.screenHeight);
    startBus();
    if (options.desktopColorScheme > 0)
        startPortal(options.desktopColorScheme, options.desktopAnswerDelayMs);
    if (options.screenSaver)
        startScreenSaver();
    // Kept in members because restartSound starts the server again, when the options are no longer
    // at hand.
    m_sourceSineHz = options.sourceSineHz;
    m_sinkMonitorIsDefaultSource = options.sinkMonitorIsDefaultSource;
    m_sinkRate = options.sinkRate;
    startSound();
    // Asking for the accessibility bus starts it, so that it is there for the program (which
    // finds it through the display); this process connects to it by its address.
    m_accessibilityBus = accessibilityBusAddress(m_busAddress);
    // These change the test process itself, so that its own X, D-Bus and accessibility clients
    // reach this world. They overwrite the values of a world made earlier in the same process.
    setenv("DISPLAY", m_display.c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.c_str(), 1);
    setenv("AT_SPI_BUS_ADDRESS", m_accessibilityBus.c_str(), 1);
}

TestWorld::~TestWorld()
{
    // The clients of the bus go before the bus, and the display goes last of the helpers.
    m_pulse.reset();
    m_portal.reset();
    m_screenSaver.reset();
    m_bus.reset();
    m_xvfb.reset();
    if (m_keep) {
        std::cout << "The folder of the test is kept: " << m_folder.string() << std::endl;
        return;
    }
    // With an error code the removal does not throw, which in a destructor would end the test
    // process.
    std::error_code error;
    fs::remove_all(m_folder, error);
}

fs::path TestWorld::dataFolder() const
{
    return home() / ".local/share/Wendo Software/Tonaspect Video";
}

void TestWorld::freshHome()
{
    // Removing a folder that does not exist is no error, so the constructor can use this for the
    // first home too. Later calls also wipe the program's data folder, which lies below the home.
    fs::remove_all(home());
    for (const fs::path& folder : { home() / ".local/share", home() / ".config", home() / ".cache", documents() })
        fs::create_directories(folder);
}

std::string TestWorld::readLog() const
{
    // A log that does not exist yet reads as empty, so callers can poll before the program has
    // created it.
    std::ifstream in(log(), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

std::vector<std::string> TestWorld::baseEnvironment() const
{
    // The list starts from nothing and takes only the PATH from the test run, so that the settings
    // of the user who runs the tests do not reach the children.
    std::vector<std::string> environment {
        "PATH=" + environmentValue("PATH", "/usr/bin:/bin"),
        "LANG=C.UTF-8",
        "HOME=" + home().string(),
        "XDG_DATA_HOME=" + (home() / ".local/share").string(),
        "XDG_CONFIG_HOME=" + (home() / ".config").string(),
        "XDG_CACHE_HOME=" + (home() / ".cache").string(),
        "XDG_CONFIG_DIRS=" + (m_folder / "etc-xdg").string(),
        "XDG_RUNTIME_DIR=" + (m_folder / "runtime").string(),
        "TMPDIR=" + tempFolder().string(),
    };
    // Both are empty until their helper has started: Xvfb gets neither, the bus gets the display,
    // and whatever starts later gets both.
    if (!m_display.empty())
        environment.push_back("DISPLAY=" + m_display);
    if (!m_busAddress.empty())
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + m_busAddress);
    return environment;
}

std::vector<std::string> TestWorld::programEnvironment() const
{
    std::vector<std::string> environment = baseEnvironment();
    // The sanitizer options of the test run, with two changes: llvmpipe's JIT deadlocks with slow
    // unwinding on malloc, and the audio and driver libraries unload plug-ins whose leaks cannot be
    // suppressed by name (the program's own code is leak-checked by the in-process suites).
    std::string asan = environmentValue("ASAN_OPTIONS");
    // Without ASAN_OPTIONS in the test run none are passed on, and the two changes are left out.
    if (!asan.empty())
        asan = withOption(withOption(asan, "fast_unwind_on_malloc", "1"), "detect_leaks", "0");
    for (const char* name : { "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS" }) {
        if (const char* value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    }
    if (!asan.empty())
        environment.push_back("ASAN_OPTIONS=" + asan);
    environment.insert(environment.end(), {
        "PULSE_SERVER=unix:" + m_pulseSocket,
        "QT_QPA_PLATFORM=xcb",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
        "QT_ACCESSIBILITY=1",
        "QSG_RHI_BACKEND=" + environmentValue("QSG_RHI_BACKEND", "opengl"),
    });
    // The test's own variables come last and win. "LANG=de" removes the old LANG entry and adds
    // the new one, "LANG=" sets it to an empty value, and "LANG" without an equals sign only
    // removes it.
    for (const std::string& variable : m_programEnvironment) {
        const std::string name = variable.substr(0, variable.find('='));
        std::erase_if(environment, [&](const std::string& entry) { return entry.rfind(name + "=", 0) == 0; });
        if (variable.size() > name.size())
            environment.push_back(variable);
    }
    return environment;
}

std::unique_ptr<ChildProcess> TestWorld::startProgram(const std::vector<std::string>& args, const std::string& name)
{
    ChildProcess::Options options;
    // TSV_PROGRAM_UNDER_TEST runs the outside tests against another build of the program, such as
    // the Release build that users start, whose timing differs from the sanitizers'.
    options.argv.push_back(environmentValue("TSV_PROGRAM_UNDER_TEST", TSV_PROGRAM_PATH));
    options.argv.insert(options.argv.end(), args.begin(), args.end());
    options.environment = programEnvironment();
    options.output = m_folder / (name + ".out");
    options.workingFolder = m_folder;
    return std::make_unique<ChildProcess>(options);
}

void TestWorld::startDisplay(int width, int height)
{
    // Xvfb picks a free display number itself and writes it to the descriptor; -noreset keeps it
    // from restarting when its last client leaves (the program, between two runs).
    Pipe numbers;
    ChildProcess::Options options;
    options.argv = { "Xvfb", "-displayfd", "3", "-screen", "0",
        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset" };
    options.environment = baseEnvironment();
    options.output = m_folder / "xvfb.out";
    // The number 3 has to match the one after -displayfd.
    options.descriptors = { { 3, numbers.write } };
    m_xvfb = std::make_unique<ChildProcess>(options);
    // Has to come before the read: with this copy open, an Xvfb that dies early would look like a
    // slow one until the deadline.
    numbers.closeWrite();
    // Xvfb writes the bare number, so "99" becomes ":99".
    m_display = ":" + readLine(numbers.read, Deadlines::start, "Xvfb");
}

void TestWorld::startBus()
{
    // The bus starts the accessibility bus launcher (and that its own bus and registry) on
    // request, in the bus's process group, which goes with the bus.
    Pipe addresses;
    ChildProcess::Options options;
    // --nofork keeps the daemon the direct child, so that ending m_bus ends the bus itself.
    options.argv = { "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3" };
    options.environment = baseEnvironment();
    options.output = m_folder / "dbus.out";
    options.descriptors = { { 3, addresses.write } };
    m_bus = std::make_unique<ChildProcess>(options);
    addresses.closeWrite();
    m_busAddress = readLine(addresses.read, Deadlines::start, "dbus-daemon");
}

void TestWorld::startPortal(unsigned colorScheme, int answerDelayMs)
{
    ChildProcess::Options options;
    // The system's Python, which has the D-Bus modules.
    options.argv = { "/usr/bin/python3", TSV_FAKE_PORTAL_PATH, m_busAddress, std::to_string(colorScheme),
        std::to_string(answerDelayMs) };
    options.environment = baseEnvironment();
    options.output = m_folder / "portal.out";
    m_portal = std::make_unique<ChildProcess>(options);
    // Owning the name is the sign that the service is ready. The wait also ends when the process
    // dies, so a missing Python module is reported at once instead of after the whole deadline;
    // the second look at running() tells the two cases apart.
    if (!waitUntil([&] { return nameHasOwner(m_busAddress, "org.freedesktop.portal.Desktop") || !m_portal->running(); },
            Deadlines::start)
        || !m_portal->running())
        throw std::runtime_error("the settings portal did not start (python3-dbus and python3-gi are needed): "
            + m_portal->describeEnd());
}

bool TestWorld::setScreenSaverActive(bool active)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(m_busAddress.c_str(), &error);
    bool answered = false;
    if (connection && dbus_bus_register(connection, &error)) {
        DBusMessage* call = dbus_message_new_method_call("org.freedesktop.ScreenSaver",
            "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "SetActive");
        // libdbus reads a dbus_bool_t through the pointer, which is wider than a C++ bool.
        dbus_bool_t value = active ? TRUE : FALSE;
        dbus_message_append_args(call, DBUS_TYPE_BOOLEAN, &value, DBUS_TYPE_INVALID);
        const int timeoutMs = static_cast<int>(std::chrono::milliseconds(Deadlines::start).count());
        DBusMessage* reply = dbus_connection_send_with_reply_and_block(connection, call, timeoutMs, &error);
        // An error reply, a timeout and a missing service all give a null reply, so true means
        // that the service carried out the call without an error.
        answered = reply != nullptr;
        if (reply)
            dbus_message_unref(reply);
        dbus_message_unref(call);
    }
    dbus_error_free(&error);
    if (connection) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    return answered;
}

void TestWorld::startScreenSaver()
{
    ChildProcess::Options options;
    // The script gets the path of its log as its last argument; readiness is judged by the bus
    // name, as for the portal.
    options.argv = { "/usr/bin/python3", TSV_FAKE_SCREENSAVER_PATH, m_busAddress, screenSaverLog().string() };
    options.environment = baseEnvironment();
    options.output = m_folder / "screensaver.out";
    m_screenSaver = std::make_unique<ChildProcess>(options);
    if (!waitUntil([&] { return nameHasOwner(m_busAddress, "org.freedesktop.ScreenSaver") || !m_screenSaver->running(); },
            Deadlines::start)
        || !m_screenSaver->running())
        throw std::runtime_error("the screen saver did not start (python3-dbus and python3-gi are needed): "
            + m_screenSaver->describeEnd());
}

void TestWorld::startSound()
{
    m_pulseSocket = (m_folder / "runtime/pulse/native").string();
    const fs::path script = m_folder / "pulse.pa";
    // Both kinds of source bear the same name, so the rest of the script does not depend on the
    // choice. A frequency of 0 or less gives the silent one.
    const std::string source = m_sourceSineHz > 0
        ? "load-module module-sine-source source_name=tsv_source rate=48000 frequency="
            + std::to_string(m_sourceSineHz) + "\n"
        : "load-module module-null-source source_name=tsv_source rate=48000\n";
    std::string commands
        = "load-module module-native-protocol-unix auth-anonymous=1 socket=" + m_pulseSocket + "\n";
    commands += "load-module module-null-sink sink_name=tsv_sink rate=" + std::to_string(m_sinkRate) + "\n";
    commands += source;
    commands += "load-module module-always-sink\nset-default-sink tsv_sink\n";
    // With the sink's monitor as the default source, a recording hears what is being played.
    commands += std::string("set-default-source ")
        + (m_sinkMonitorIsDefaultSource ? "tsv_sink.monitor" : "tsv_source") + "\n";
    TestSupport::writeFile(script, commands);
    ChildProcess::Options options;
    // -n leaves out the default script, so only the modules named above are loaded. The idle time
    // of -1 keeps the server running while no client is connected, as between two runs of the
    // program.
    options.argv = { "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
        "--use-pid-file=no", "-F", script.string() };
    options.environment = baseEnvironment();
    options.environment.push_back("PULSE_RUNTIME_PATH=" + (m_folder / "runtime/pulse").string());
    options.output = m_folder / "pulse.out";
    m_pulse = std::make_unique<ChildProcess>(options);
    if (!waitUntil([&] { return acceptsConnections(m_pulseSocket) || !m_pulse->running(); }, Deadlines::start) ||
        !m_pulse->running())
        throw std::runtime_error("PulseAudio did not start: " + m_pulse->describeEnd());
}

void TestWorld::killSound()
{
    // SIGKILL leaves the server no chance to take leave of its clients, so they see the connection
    // break. The ended process stays in m_pulse until restartSound or the destructor drops it.
    m_pulse->signal(SIGKILL);
    if (!m_pulse->waitForExit(Deadlines::exit))
        throw std::runtime_error("PulseAudio did not end on SIGKILL");
}

void TestWorld::restartSound()
{
    // The old server has to go first, because the new one listens at the same socket path. Changes
    // made through pactl are lost; the sink, source and defaults come from the stored options
    // again.
    m_pulse.reset();
    startSound();
}

bool TestWorld::pactl(const std::vector<std::string>& args)
{
    std::vector<std::string> argv { "pactl" };
    argv.insert(argv.end(), args.begin(), args.end());
    const std::unique_ptr<ChildProcess> process = startSoundClient(argv, "pactl");
    // False covers a client that is still running at the deadline as well as one that crashed or
    // reported a failure.
    return process->waitForExit(Deadlines::reaction) && process->exitedNormally() && process->exitCode() == 0;
}

std::unique_ptr<ChildProcess> TestWorld::startSoundClient(
    const std::vector<std::string>& argv, const std::string& name)
{
    ChildProcess::Options options;
    options.argv = argv;
    // The base environment, so neither the sanitizer options nor the variables a test sets for the
    // program reach the client.
    options.environment = baseEnvironment();
    options.environment.push_back("PULSE_SERVER=" + pulseServer());
    options.output = m_folder / (name + ".out");
    return std::make_unique<ChildProcess>(options);
}
