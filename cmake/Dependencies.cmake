# Every third-party library of the program, found once here. Subsystem
# libraries link the imported targets by name.
find_package(PkgConfig REQUIRED)

find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Widgets Network Concurrent DBus Qml Quick Multimedia Svg ShaderTools LinguistTools)
qt_standard_project_setup()
set(CMAKE_AUTORCC ON)

pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET
  libavformat libavcodec libavutil libswscale libswresample)
# Only its headers: the video library loads it when it reports the FFmpeg versions.
pkg_check_modules(AVFILTER REQUIRED libavfilter)
# FFmpeg and FluidSynth are opened on first use (src/Platform/LazyLoading): their headers only.
add_library(tsv_ffmpeg_headers INTERFACE)
target_include_directories(tsv_ffmpeg_headers INTERFACE ${FFMPEG_INCLUDE_DIRS} ${AVFILTER_INCLUDE_DIRS})
target_compile_options(tsv_ffmpeg_headers INTERFACE ${FFMPEG_CFLAGS_OTHER})
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
pkg_check_modules(LAME IMPORTED_TARGET lame)
pkg_check_modules(FLACXX REQUIRED IMPORTED_TARGET flac++)
pkg_check_modules(OGG REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
add_library(tsv_fluidsynth_headers INTERFACE)
target_include_directories(tsv_fluidsynth_headers INTERFACE ${FLUIDSYNTH_INCLUDE_DIRS})
target_compile_options(tsv_fluidsynth_headers INTERFACE ${FLUIDSYNTH_CFLAGS_OTHER})
pkg_check_modules(PORTAUDIO REQUIRED IMPORTED_TARGET portaudio-2.0)
pkg_check_modules(RTAUDIO REQUIRED IMPORTED_TARGET rtaudio)
pkg_check_modules(RTMIDI REQUIRED IMPORTED_TARGET rtmidi)
pkg_check_modules(FFTW REQUIRED IMPORTED_TARGET fftw3 fftw3f)
pkg_check_modules(SLEEF REQUIRED IMPORTED_TARGET sleef)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(PULSE REQUIRED IMPORTED_TARGET libpulse libpulse-simple)
pkg_check_modules(PSL REQUIRED IMPORTED_TARGET libpsl)
pkg_check_modules(DBUS1 REQUIRED IMPORTED_TARGET dbus-1)

# lame ships no .pc file on Debian
if(NOT LAME_FOUND)
  find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
  find_library(LAME_LIBRARY mp3lame REQUIRED)
  add_library(PkgConfig::LAME INTERFACE IMPORTED)
  target_include_directories(PkgConfig::LAME INTERFACE ${LAME_INCLUDE_DIR})
  target_link_libraries(PkgConfig::LAME INTERFACE ${LAME_LIBRARY})
endif()

find_package(Ceres CONFIG REQUIRED)
find_package(kissfft CONFIG REQUIRED COMPONENTS SHARED float)
find_package(pugixml CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(Threads REQUIRED)

if(TSV_BUILD_TESTS)
  find_package(GTest CONFIG REQUIRED)
endif()
if(TSV_BUILD_BENCH)
  find_package(benchmark CONFIG REQUIRED)
  pkg_check_modules(AUBIO IMPORTED_TARGET aubio)
endif()
