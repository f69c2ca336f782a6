#!/bin/sh
# Times the peers on the 10 s, 48 kHz signal of SpectrogramRecomputeBench (a 1 kHz tone and a chirp):
# sox at 3840 x 1025 and ffmpeg's showspectrumpic at 3840 x 1024. Prints seconds per run.
set -eu
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sox -n -r 48000 -b 16 -c 1 "$dir/in.wav" synth 10 sine 1000 synth 10 sine mix 100-4100 vol 0.6
time_it() {
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    awk "BEGIN { printf \"%.3f\", $end - $start }"
}
echo "sox spectrogram -x 3840 -y 1025: $(time_it sox "$dir/in.wav" -n spectrogram -x 3840 -y 1025 -o "$dir/sox.png") s"
echo "ffmpeg showspectrumpic=s=3840x1024: $(time_it ffmpeg -y -i "$dir/in.wav" -lavfi showspectrumpic=s=3840x1024 "$dir/ff.png") s"
