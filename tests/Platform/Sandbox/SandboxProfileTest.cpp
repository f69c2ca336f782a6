/*
 * Checks how SandboxProfile turns a program and its folders into a plan, and the plan into the
 * text of a profile. The fixture prepares inputs for a downloader without a working folder; a test
 * changes the fields it is about, calls plan(), then looks at the plan, the folder or error handed
 * back, or the text from render(). Paths are compared letter by letter, so the fixture builds them
 * from a canonical root.
 */
#include "Platform/Sandbox/Profile/SandboxProfile.h"

#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString qpath(const std::filesystem::path& p)
{
    return QString::fromStdString(p.string());
}

// Returns void because ASSERT_TRUE leaves the enclosing function with a plain return. A failed
// open ends this helper and marks the test as failed, but the caller carries on.
void makeExecutable(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

class SandboxProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // plan() resolves links, so a temporary folder reached through one would make the expected
        // strings differ from those in the rules.
        root = SandboxProfile::canonicalPath(qpath(dir.path()));
        tools = root + "/Downloader";
        home = root + "/home";
        QDir().mkpath(tools);
        QDir().mkpath(home);
        ytdlp = tools + "/yt-dlp_linux";
        makeExecutable(ytdlp);
        inputs.program = ytdlp;
        inputs.homeFolder = home;
        inputs.tempFolder = root + "/tmp";
        QDir().mkpath(inputs.tempFolder);
    }

    TestSupport::TempDir dir;
    QString root, tools, home, ytdlp;
    SandboxProfile::Inputs inputs;
};

TEST_F(SandboxProfileTest, TemplateKeepsItsExactLength)
{
    // An edit that adds or drops a character fails here even if both ends of the template stay the
    // same.
    EXPECT_EQ(SandboxProfile::profileTemplate().size(), 1504);
    EXPECT_TRUE(SandboxProfile::profileTemplate().startsWith("\n(version 1)\n(deny default)\n"));
    EXPECT_TRUE(SandboxProfile::profileTemplate().endsWith("(debug deny)\n"));
}

TEST_F(SandboxProfileTest, WithoutWorkingFolderTheProgramFolderIsReadWriteAndGetsNoExtraRule)
{
    SandboxPlan plan;
    QString folder, error;
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error)) << error.toStdString();
    EXPECT_EQ(folder, tools);
    const QString text = SandboxProfile::render(plan);
    EXPECT_TRUE(text.contains("(allow process-exec (literal \"" + ytdlp + "\"))"));
    EXPECT_TRUE(text.contains("(allow file-read* file-write* (subpath \"" + tools + "\"))\n"
                              "(allow file-read-metadata (subpath \"/Users\"))\n"
                              "(allow file-read* file-write* (subpath \""
        + home + "/.cache/yt-dlp\"))\n"));
    EXPECT_TRUE(text.contains("(allow file-write* (subpath \"" + root + "/tmp\"))"));
    // SetUp made only the home folder, so the cache folder must have come from the calls above.
    EXPECT_TRUE(QDir(home + "/.cache/yt-dlp").exists());
    // The closing quote right after the path keeps longer paths below it out of the count.
    EXPECT_EQ(text.count("subpath \"" + tools + "\""), 1);
}

TEST_F(SandboxProfileTest, WorkingFolderElsewhereAddsTheProgramFolderFirst)
{
    inputs.workingDirectory = root + "/work";
    QDir().mkpath(inputs.workingDirectory);
    SandboxPlan plan;
    QString folder, error;
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error));
    ASSERT_FALSE(plan.extraRules.isEmpty());
    EXPECT_EQ(plan.extraRules.first(), "(allow file-read* file-write* (subpath \"" + tools + "\"))");
    EXPECT_EQ(plan.workingDirectory, root + "/work");
}

TEST_F(SandboxProfileTest, SymbolicLinkRunsThroughItsResolvedPath)
{
    const QString link = root + "/yt-dlp-link";
    ASSERT_TRUE(QFile::link(ytdlp, link));
    // The link has a different folder and name than its target, so finding the target's path
    // proves that the link was followed.
    inputs.program = link;
    inputs.workingDirectory = tools;
    SandboxPlan plan;
    QString folder, error;
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error));
    EXPECT_EQ(plan.resolvedProgram, ytdlp);
    EXPECT_TRUE(SandboxProfile::render(plan).contains("(literal \"" + ytdlp + "\")"));
}

TEST_F(SandboxProfileTest, InstalledRuntimeMayRunAndBeRead)
{
    const QString deno = tools + "/deno";
    makeExecutable(deno);
    inputs.runtimePath = deno;
    SandboxPlan plan;
    QString folder, error;
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error));
    EXPECT_EQ(plan.extraExecutables, QStringList { deno });
    EXPECT_TRUE(plan.extraRules.contains("(allow process-exec (literal \"" + deno + "\"))"));
    EXPECT_TRUE(plan.extraRules.contains("(allow file-read* (subpath \"" + tools + "\"))"));

    // The runtime itself is accepted and gets no second exec rule, nor a cache.
    inputs.program = deno;
    // The plan from the first call is reused: an empty list here means plan() replaced its old
    // contents instead of adding to them.
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error));
    EXPECT_TRUE(plan.extraExecutables.isEmpty());
    EXPECT_FALSE(SandboxProfile::render(plan).contains(".cache/yt-dlp"));
}

TEST_F(SandboxProfileTest, RefusesOtherProgramsAndUnsafePaths)
{
    struct Case {
        QString program;
        QString workingDirectory;
        const char* errorStart;
    };
    const QString quoted = root + "/we\"ird";
    QDir().mkpath(quoted);
    // Put into the profile as it stands, this name would start a new line with a write rule for
    // the whole file system. Its slash makes mkpath create two nested folders.
    const QString withNewline = root + "/a\n(allow file-write* (subpath \"/\"))";
    QDir().mkpath(withNewline);
    const Case cases[] = {
        { "/bin/ls", {}, "Sandbox profiles are currently only supported for yt-dlp and the JavaScript runtime" },
        { ytdlp, quoted, "The sandbox cannot name the path" },
        { ytdlp, root + "/back\\slash", "The sandbox cannot name the path" },
        { ytdlp, withNewline, "The sandbox cannot name the path" },
    };
    for (const Case& c : cases) {
        inputs.program = c.program;
        inputs.workingDirectory = c.workingDirectory;
        SandboxPlan plan;
        QString folder, error;
        EXPECT_FALSE(SandboxProfile::plan(inputs, plan, folder, error)) << c.program.toStdString();
        EXPECT_TRUE(error.startsWith(c.errorStart)) << error.toStdString();
    }
}

TEST_F(SandboxProfileTest, PlaceholdersInPathsAreNotSubstitutedTwice)
{
    // Filling the template with one QString::arg() call after another would take the %3 in an
    // inserted path for the next free marker.
    inputs.workingDirectory = root + "/%3%4";
    QDir().mkpath(inputs.workingDirectory);
    SandboxPlan plan;
    QString folder, error;
    ASSERT_TRUE(SandboxProfile::plan(inputs, plan, folder, error));
    EXPECT_TRUE(SandboxProfile::render(plan).contains("(subpath \"" + root + "/%3%4\")"));
}

TEST(SandboxCanonicalPath, TrailingSlashesAndMissingPaths)
{
    // Cutting the trailing slash must leave the root alone, or nothing would remain.
    EXPECT_EQ(SandboxProfile::canonicalPath("/"), "/");
    EXPECT_EQ(SandboxProfile::canonicalPath("/usr/"), "/usr");
    // QFileInfo::canonicalFilePath() gives an empty string for a missing path; here the path is
    // expected back without its slash.
    EXPECT_EQ(SandboxProfile::canonicalPath("/no/such/place/"), "/no/such/place");
}

} // namespace
