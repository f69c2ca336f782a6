/*
 * Checks that PulseClientConfig::install gathers the user's libpulse client settings into one file
 * in a given folder and points PULSE_CLIENTCONFIG at it. The settings come from the file the
 * variable names at the time of the call, so the test sets it first. The environment belongs to
 * the whole process, so the old value is restored at the end.
 */
#include "Audio/Devices/PulseClientConfig.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Puts PULSE_CLIENTCONFIG back as it was.
class KeptVariable {
public:
    KeptVariable()
    {
        if (const char* value = std::getenv("PULSE_CLIENTCONFIG"))
            m_value = value;
    }
    ~KeptVariable()
    {
        if (m_value)
            setenv("PULSE_CLIENTCONFIG", m_value->c_str(), 1);
        else
            unsetenv("PULSE_CLIENTCONFIG");
    }

private:
    // Empty when the variable was not set, which is different from being set to an empty text.
    std::optional<std::string> m_value;
};

TEST(PulseClientConfig, KeepsTheUsersSettingsInLibpulsesOrderAndTurnsSharedMemoryOffLast)
{
    const KeptVariable kept;
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("user.conf"), "default-server = unix:/run/x\nenable-shm = yes\n");
    // Written before a.conf, so the expected order has to come from sorting the names.
    TestSupport::writeFile(dir.file("user.conf.d/b.conf"), "b = 2\n");
    TestSupport::writeFile(dir.file("user.conf.d/empty.conf"), "");
    TestSupport::writeFile(dir.file("user.conf.d/a.conf"), "a = 1\n");
    TestSupport::writeFile(dir.file("user.conf.d/notes.txt"), "not read\n");
    setenv("PULSE_CLIENTCONFIG", dir.file("user.conf").c_str(), 1);

    const std::filesystem::path written = PulseClientConfig::install(dir.file("runtime"));
    ASSERT_TRUE(written.empty()) << "a folder that is not there takes no file";
    // A failed install must leave the variable on the user's own file.
    EXPECT_EQ(std::string(std::getenv("PULSE_CLIENTCONFIG")), dir.file("user.conf").string());

    std::filesystem::create_directory(dir.file("runtime"));
    const std::filesystem::path file = PulseClientConfig::install(dir.file("runtime"));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(std::string(std::getenv("PULSE_CLIENTCONFIG")), file.string());
    const std::string text = TestSupport::readFile(file);
    const size_t user = text.find("default-server = unix:/run/x");
    const size_t a = text.find("a = 1");
    const size_t b = text.find("b = 2");
    const size_t off = text.rfind("enable-shm = no\nenable-memfd = no\n");
    EXPECT_NE(user, std::string::npos) << text;
    EXPECT_LT(user, a) << text;
    EXPECT_LT(a, b) << text;
    // The two lines are 16 and 18 characters long, 34 together, so nothing follows them. The
    // user's "enable-shm = yes" stands earlier and is overridden.
    EXPECT_EQ(off + 34, text.size()) << text;
    EXPECT_EQ(text.find("not read"), std::string::npos) << text;

    // A second start reads its own file, not the first one's, as the user's.
    EXPECT_EQ(PulseClientConfig::install(dir.file("runtime")), file);
    EXPECT_EQ(TestSupport::readFile(file), text);
}

} // namespace
