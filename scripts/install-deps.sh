#!/usr/bin/env bash
# Installs every Debian package that the program, its tests, benchmarks and
# fuzz targets need. Idempotent: returns at once when all are present.
set -euo pipefail

packages=(
  # build tools
  cmake ninja-build ccache mold pkg-config g++ clang libclang-rt-14-dev
  # Qt 6
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-shadertools-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtqml-models
  qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  # media and signal libraries
  libavformat-dev libavcodec-dev libavutil-dev libavfilter-dev libswscale-dev
  libswresample-dev ffmpeg
  libsndfile1-dev libmp3lame-dev libfluidsynth-dev fluidsynth timgm6mb-soundfont fluid-soundfont-gm
  libceres-dev libgoogle-glog-dev libssl-dev libsqlite3-dev zlib1g-dev
  libflac++-dev libogg-dev libsamplerate0-dev portaudio19-dev librtaudio-dev
  librtmidi-dev libkissfft-dev libboost-dev libpugixml-dev libfftw3-dev libsleef-dev
  libasound2-dev
  # D-Bus addresses, for the check of the buses at start
  libdbus-1-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libaubio-dev aubio-tools praat sox locales-all wget aria2
  xvfb xauth x11-apps mesa-vulkan-drivers libgl1-mesa-dri
  # runs of the program under a screen reader's conditions: the accessibility bus, the X windows
  at-spi2-core libxcb1-dev
  pulseaudio pulseaudio-utils libasound2-plugins alsa-utils libpulse-dev
  # themed icons: symbol icons, a fake desktop portal on a private bus, the strip drawer
  adwaita-icon-theme dbus python3-dbus python3-gi gir1.2-glib-2.0 python3-numpy
  # label fonts of the views; the staff font's source and builder (src/Views/Frequency/Atlas/fonts)
  fonts-dejavu-core fonts-oflb-euterpe python3-fontforge
  # the font table's faces: "Arial" (metric twin) and "Doulos SIL" for IPA symbols
  fonts-liberation2 fonts-sil-doulos
  # outside tools: the downloader's sandbox, the HTTP fall-back, the tests' loopback HTTPS servers
  bubblewrap curl openssl python3 yt-dlp
  # browser cookie export: the public-suffix list and its library
  publicsuffix libpsl-dev
  # the remote-control comparison: mpv's JSON socket, socat for transcripts
  mpv socat
  # the image encoding comparison: cjpeg and cwebp
  libjpeg-turbo-progs webp
  # the end-to-end suite: a session bus, the accessibility bus and its client, XTest, and the
  # pointer's shape by its theme name (XFixes; the program loads theme cursors through Xcursor)
  dbus-daemon at-spi2-core libatspi2.0-dev libxtst-dev libxfixes-dev libxcursor1
  # the end-to-end suite's outside reader of the clipboard
  xclip
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 update -q
"${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends "${missing[@]}"
