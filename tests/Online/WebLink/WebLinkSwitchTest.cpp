/*
 * Checks the machine-wide switch for web links: what is stored, what is printed and how long a
 * value once read is kept. The helper run() writes the switch and returns the printed text, and
 * isEnabled reads it back. That first read is cached for the process, so the fixture drops the
 * cache around each test, and a test has to drop it again to see a later write.
 */
#include "Online/WebLink/WebLinkSwitch.h"

#include "Profiles/SettingsCreator.h"
#include "TestSupport/TempDir.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The machine-wide store in a folder of the test's own; XDG_CONFIG_DIRS
// decides it for the program, setPath here.
class WebLinkSwitchTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::SystemScope, QString::fromStdString(dir.path().string()));
        WebLinkSwitch::resetCache();
    }
    void TearDown() override { WebLinkSwitch::resetCache(); }

    std::string run(bool enable, SettingsCreator& creator, bool* result)
    {
        // An unnamed temporary file catches the output. The rewind is needed between writing and
        // reading the same stream, and closing it also deletes the file.
        FILE* out = std::tmpfile();
        *result = WebLinkSwitch::enableWeblinksInSettings(enable, creator, out);
        std::rewind(out);
        std::string text;
        for (int c; (c = std::fgetc(out)) != EOF;)
            text += char(c);
        std::fclose(out);
        return text;
    }
    std::string storeFile() const
    {
        // QSettings keeps the native format on Unix as organisation/application.conf below the
        // path set in SetUp.
        return (dir.path() / "Wendo Software" / "Tonaspect Video.conf").string();
    }

    TestSupport::TempDir dir;
    SettingsCreator creator;
};

// Refuses although the folder is writable, so the refusal in the test can come only from this
// check.
class NoAdminCreator : public SettingsCreator {
public:
    bool canWriteToGlobalSettings(const QSettings&) override { return false; }
};

TEST_F(WebLinkSwitchTest, NeverSetMeansEnabled)
{
    EXPECT_TRUE(WebLinkSwitch::isEnabled(creator));
}

TEST_F(WebLinkSwitchTest, DisablingAndEnablingAreStoredAndPrinted)
{
    bool ok = false;
    EXPECT_EQ(run(false, creator, &ok), "Opening weblinks was disabled\n");
    EXPECT_TRUE(ok);
    EXPECT_NE(TestSupport::readFile(storeFile()).find("EnableWebLinks=0"), std::string::npos);
    EXPECT_FALSE(WebLinkSwitch::isEnabled(creator));

    // The store now says enabled, but isEnabled has already cached the disabled state and keeps
    // returning it until the reset.
    EXPECT_EQ(run(true, creator, &ok), "Opening weblinks was enabled\n");
    EXPECT_TRUE(ok);
    // The first read of a process is kept.
    EXPECT_FALSE(WebLinkSwitch::isEnabled(creator));
    WebLinkSwitch::resetCache();
    EXPECT_TRUE(WebLinkSwitch::isEnabled(creator));
}

TEST_F(WebLinkSwitchTest, WithoutAdminRightsNothingChanges)
{
    NoAdminCreator noAdmin;
    // Starts as the opposite of what is expected, so a result that was never written would fail
    // the test.
    bool ok = true;
    EXPECT_EQ(run(false, noAdmin, &ok), "Enabling/disabling weblinks requires admin rights.\n");
    EXPECT_FALSE(ok);
    // Nothing was stored, so the switch reads as never set, which means enabled.
    EXPECT_TRUE(WebLinkSwitch::isEnabled(creator));
}

TEST_F(WebLinkSwitchTest, AStoreThatCannotBeWrittenIsReported)
{
    // A plain file where the organisation's folder should be.
    TestSupport::writeFile(dir.path() / "Wendo Software", "not a folder");
    bool ok = true;
    const std::string printed = run(false, creator, &ok);
    EXPECT_FALSE(ok);
    // Either message is accepted, since the obstacle may be noticed by the check for write access
    // or only when saving.
    EXPECT_TRUE(printed == "The weblinks setting could not be saved.\n"
        || printed == "Enabling/disabling weblinks requires admin rights.\n")
        << printed;
    EXPECT_TRUE(WebLinkSwitch::isEnabled(creator));
}

} // namespace
