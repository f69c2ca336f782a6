// Test processes of this suite run side by side: each keeps its platform
// settings in a folder of its own, so that one test's settings never reach
// another's.

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IsolatedSettings : public ::testing::Environment {
public:
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

[[maybe_unused]] const auto* const s_environment = ::testing::AddGlobalTestEnvironment(new IsolatedSettings);

} // namespace
