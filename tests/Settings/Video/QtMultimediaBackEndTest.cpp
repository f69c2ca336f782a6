// Qt's multimedia back end starts with the first use of multimedia, and what has to follow its
// start runs after it.
#include "Settings/Video/QtMultimediaBackEnd.h"
#include "Settings/Video/SystemVideoInputSource.h"
#include "TestSupport/MappedFiles.h"

#include <gtest/gtest.h>

namespace {

int g_hookRuns = 0;
std::size_t g_pluginsAtHook = 0;

void countRun()
{
    ++g_hookRuns;
    g_pluginsAtHook = TestSupport::qtMultimediaPlugins().size();
}

TEST(QtMultimediaBackEnd, TheFirstListOfVideoInputsStartsItOnceThenTheHookRuns)
{
    QtMultimediaBackEnd::setStartedHook(&countRun);
    ASSERT_TRUE(TestSupport::qtMultimediaPlugins().empty()) << "the test's process started it before";

    Options::SystemVideoInputSource().videoInputs();
    EXPECT_EQ(g_hookRuns, 1);
    EXPECT_GT(g_pluginsAtHook, 0u) << "the hook ran before the back end had started";

    QtMultimediaBackEnd::start();
    Options::SystemVideoInputSource().videoInputs();
    EXPECT_EQ(g_hookRuns, 1) << "the back end starts once";
    QtMultimediaBackEnd::setStartedHook(nullptr);
}

} // namespace
