/*
 * Keeps one LazyLibrary per shared library, made when its accessor is first called and shared by
 * the forwarders that name it. Making it opens nothing; that waits for the first function lookup
 * or file path request.
 */
#include "Platform/LazyLoading/LazyLibraries.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
#include <libswresample/version.h>
#include <libswscale/version.h>
}

#include <fluidsynth.h>

// The sonames follow the major versions of the headers built against; FluidSynth's 2.2 and later
// releases have libfluidsynth.so.3.
static_assert(FLUIDSYNTH_VERSION_MAJOR == 2 && FLUIDSYNTH_VERSION_MINOR >= 2);

// The second macro lets the version macro expand before # turns it into text: a major version of
// 60 gives "libavutil.so.60", not the macro's name.
#define TSV_SONAME(name, major) name ".so." TSV_SONAME_NUMBER(major)
#define TSV_SONAME_NUMBER(major) #major

namespace LazyLibraries {

namespace {

// Each soname gives its own instantiation and so its own static object.
template <const char* Soname> LazyLibrary& library()
{
    static LazyLibrary library(Soname);
    return library;
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kAvutil[] = TSV_SONAME("libavutil", LIBAVUTIL_VERSION_MAJOR);
constexpr char kSwresample[] = TSV_SONAME("libswresample", LIBSWRESAMPLE_VERSION_MAJOR);
constexpr char kSwscale[] = TSV_SONAME("libswscale", LIBSWSCALE_VERSION_MAJOR);
constexpr char kAvcodec[] = TSV_SONAME("libavcodec", LIBAVCODEC_VERSION_MAJOR);
constexpr char kAvformat[] = TSV_SONAME("libavformat", LIBAVFORMAT_VERSION_MAJOR);
constexpr char kFluidSynth[] = "libfluidsynth.so.3";

} // namespace

LazyLibrary& avutil() { return library<kAvutil>(); }
LazyLibrary& swresample() { return library<kSwresample>(); }
LazyLibrary& swscale() { return library<kSwscale>(); }
LazyLibrary& avcodec() { return library<kAvcodec>(); }
LazyLibrary& avformat() { return library<kAvformat>(); }
LazyLibrary& fluidSynth() { return library<kFluidSynth>(); }

} // namespace LazyLibraries
