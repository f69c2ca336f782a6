#pragma once

namespace Options {

// Analysis window types; the number is what the option "windowFunction2" stores.
enum class WindowFunction : int {
    Rectangle = 0,
    Hamming = 1,
    Hann = 2,
    Blackman = 3,
    Nuttall = 4,
    Bartlett = 5,
    BlackmanNuttall = 6,
    BlackmanHarris = 7,
    DolphChebyshev = 8,
    FlatTop = 9,
    HannPoisson = 10,
    Gaussian = 11,
    None = 12,
};

} // namespace Options
