#pragma once

#include <QImage>

// Measures of screen grabs that tell a drawn document from an empty view and a changed picture
// from the same one.
namespace Pictures {

// The fraction of strongly coloured pixels in the views of a voice's recording: the spectrogram's
// colour map and the waveform are bright colours, an empty document is black and grey.
inline constexpr double drawnDocument = 0.02;
// Fractions of pixels: an edit that changes what is heard redraws a good part of the views; the
// same document drawn twice differs at most where the cursor blinks.
inline constexpr double redrawn = 0.03;
inline constexpr double same = 0.01;

double colourfulFraction(const QImage& image);
// The fraction of pixels whose colour differs noticeably; 1 when the sizes differ.
double changedFraction(const QImage& a, const QImage& b);

} // namespace Pictures
