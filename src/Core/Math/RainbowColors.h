#pragma once

#include <QColor>

// The sinebow: r, g, b = sin²(π(t + 1/2)), sin²(π(t + 1/6)), sin²(π(t - 1/6)), opaque.
// Period 1 in t.
QColor sinebowColor(double t);

// The sinebow colour of a frequency raised by octaves into the band of visible light
// (380 to 780 THz). A frequency that is not a positive finite number gives the colour
// at the band's lower edge.
QColor lightColorForFrequency(double frequency);
