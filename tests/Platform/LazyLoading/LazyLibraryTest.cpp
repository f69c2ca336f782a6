/*
 * Checks that FFmpeg and FluidSynth functions can be called as usual while their libraries are
 * opened on demand, and that a missing library or function ends the process with a message.
 */
#include "Platform/LazyLoading/LazyLibraries.h"
#include "Platform/LazyLoading/LazyLibrary.h"

extern "C" {
#include <libavutil/avutil.h>
#include <libswscale/swscale.h>
}

#include <fluidsynth.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

bool isLoaded(const char* soname)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process. That handle adds a
    // reference, which dlclose gives back.
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(LazyLibrary, ALibraryIsOpenedByTheFirstCallOfOneOfItsFunctions)
{
    const char* soname = LazyLibraries::swscale().soname();
    EXPECT_EQ(std::string(soname), "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR));
    // Holds only if nothing earlier in this process has called into swscale; asking for the soname
    // must not open it either.
    EXPECT_FALSE(isLoaded(soname)) << "loaded at start";
    EXPECT_EQ(swscale_version(), static_cast<unsigned>(LIBSWSCALE_VERSION_INT));
    EXPECT_TRUE(isLoaded(soname));
    const std::string path = LazyLibraries::swscale().filePath();
    EXPECT_EQ(path.front(), '/') << path;
    EXPECT_NE(path.find("libswscale.so."), std::string::npos) << path;
}

TEST(LazyLibrary, ForwardersPassArgumentsAndResults)
{
    char text[64] = {};
    EXPECT_EQ(av_strerror(AVERROR(EINVAL), text, sizeof text), 0);
    EXPECT_STREQ(text, "Invalid argument");
    const AVRational q = av_d2q(0.75, 100);
    EXPECT_EQ(q.num, 3);
    EXPECT_EQ(q.den, 4);
    // 3 units of 1/2 are 1.5, which is 15 units of 1/10.
    EXPECT_EQ(av_rescale_q(3, AVRational { 1, 2 }, AVRational { 1, 10 }), 15);
    EXPECT_EQ(std::string(fluid_version_str()).rfind(std::to_string(FLUIDSYNTH_VERSION_MAJOR) + ".", 0), 0u);
}

using LazyLibraryDeathTest = ::testing::Test;

TEST_F(LazyLibraryDeathTest, AMissingLibraryOrFunctionEndsTheRunWithTheReason)
{
    // EXPECT_DEATH runs its statement in a child process and matches the error output, so the test
    // itself goes on.
    LazyLibrary missing("libtsv-no-such-library.so.1");
    EXPECT_DEATH(missing.function<int()>("anything"), "cannot load libtsv-no-such-library.so.1");
    LazyLibrary avutil(LazyLibraries::avutil().soname());
    EXPECT_DEATH(avutil.function<int()>("tsv_no_such_function"), "has no function tsv_no_such_function");
}

} // namespace
