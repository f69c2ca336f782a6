/*
 * Checks that nested guards on one thread switch it to the C locale once and hand back the global
 * locale when the outermost one ends, while other threads stay untouched.
 */
#include "Core/Xml/CLocaleGuard.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <thread>

namespace {

bool threadUsesGlobalLocale()
{
    // A null argument makes uselocale query without switching; LC_GLOBAL_LOCALE means the thread
    // has no locale of its own.
    return uselocale(static_cast<locale_t>(nullptr)) == LC_GLOBAL_LOCALE;
}

} // namespace

TEST(CLocaleGuard, SwitchesOnceForTheOutermostScopeAndRestores)
{
    ASSERT_TRUE(threadUsesGlobalLocale());
    {
        CLocaleGuard outer;
        EXPECT_EQ(CLocaleGuard::s_depth, 1);
        EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), CLocaleGuard::cLocale());
        {
            CLocaleGuard inner;
            EXPECT_EQ(CLocaleGuard::s_depth, 2);
        }
        EXPECT_EQ(CLocaleGuard::s_depth, 1);
        EXPECT_EQ(uselocale(static_cast<locale_t>(nullptr)), CLocaleGuard::cLocale());
    }
    EXPECT_EQ(CLocaleGuard::s_depth, 0);
    EXPECT_TRUE(threadUsesGlobalLocale());
}

TEST(CLocaleGuard, OtherThreadsKeepTheirLocale)
{
    CLocaleGuard guard;
    bool otherUsesGlobal = false;
    int otherDepth = -1;
    std::thread other([&] {
        otherUsesGlobal = threadUsesGlobalLocale();
        otherDepth = CLocaleGuard::s_depth;
    });
    other.join();
    EXPECT_TRUE(otherUsesGlobal);
    EXPECT_EQ(otherDepth, 0);
}

TEST(CLocaleGuard, UnbalancedEndKeepsDepthAtZero)
{
    {
        CLocaleGuard guard;
        // Zeroing the depth early makes the guard's destructor run with nothing to count down: the
        // depth must not reach -1.
        CLocaleGuard::s_depth = 0;
    }
    EXPECT_EQ(CLocaleGuard::s_depth, 0);
    EXPECT_TRUE(threadUsesGlobalLocale());
}
