#include "Profiles/SettingsCreator.h"

#include "TestSupport/TempDir.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Points both settings scopes into a temp folder for the test.
class SettingsCreatorTest : public ::testing::Test {
protected:
    void SetUp() override { setPaths(dir.file("system"), dir.file("user")); }

    static void setPaths(const std::filesystem::path& system, const std::filesystem::path& user)
    {
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::SystemScope, QString::fromStdString(system.string()));
        QSettings::setPath(
            QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(user.string()));
    }

    TestSupport::TempDir dir;
};

TEST_F(SettingsCreatorTest, GlobalSettingsAreSeparateObjectsOnOneMachineWideStore)
{
    SettingsCreator& creator = SettingsCreator::getInstance();
    EXPECT_EQ(&creator, &SettingsCreator::getInstance());
    std::unique_ptr<QSettings> first(creator.createGlobalSettings());
    std::unique_ptr<QSettings> second(creator.createGlobalSettings());
    ASSERT_NE(first.get(), second.get());
    EXPECT_EQ(first->scope(), QSettings::SystemScope);
    EXPECT_EQ(first->organizationName(), "Wendo Software");
    EXPECT_EQ(first->applicationName(), "Tonaspect Video");
    EXPECT_EQ(first->format(), QSettings::NativeFormat);
    EXPECT_EQ(first->fileName(), second->fileName());

    first->setValue("weblinks", true);
    first->sync();
    second->sync();
    EXPECT_TRUE(second->value("weblinks").toBool());
    EXPECT_TRUE(creator.canWriteToGlobalSettings(*first));
}

TEST_F(SettingsCreatorTest, LocalSettingsAreTheUsersOwnStore)
{
    std::unique_ptr<QSettings> global(SettingsCreator::getInstance().createGlobalSettings());
    std::unique_ptr<QSettings> local(SettingsCreator::getInstance().createLocalSettings());
    EXPECT_EQ(local->scope(), QSettings::UserScope);
    // The names the application object set, not the factory's own.
    EXPECT_EQ(local->applicationName(), QCoreApplication::applicationName());
    EXPECT_NE(local->fileName(), global->fileName());
    EXPECT_TRUE(local->fileName().startsWith(QString::fromStdString(dir.file("user").string())));
}

TEST_F(SettingsCreatorTest, StoreThatCannotBeWrittenIsReportedSo)
{
    // A store below a plain file can be created by nobody, administrator or not.
    TestSupport::writeFile(dir.file("blocker"), "x");
    setPaths(dir.file("blocker") / "system", dir.file("user"));
    std::unique_ptr<QSettings> global(SettingsCreator::getInstance().createGlobalSettings());
    EXPECT_FALSE(SettingsCreator::getInstance().canWriteToGlobalSettings(*global));
}

} // namespace
