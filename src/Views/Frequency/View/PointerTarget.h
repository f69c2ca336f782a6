#pragma once

// What lies under the pointer of a frequency view, as the idle input state classifies it: kind 0
// nothing, 2 to 8 a note slider and its handles, 9 an edge of the time selection, 10 a
// frequency-filter band (subKind its part), 11 a ruler line, 12 a ruler's filter point, 13 a file
// marker (index its id). A plain value of the view.
struct PointerTarget {
    static constexpr int kNothing = 0;
    static constexpr int kSliderBody = 2;
    static constexpr int kSliderLine = 3;
    static constexpr int kSliderStartEdge = 4;
    static constexpr int kSliderEndEdge = 5;
    static constexpr int kSliderGrip = 6;
    static constexpr int kSliderOvertoneHandle = 7;
    static constexpr int kSliderUndertoneHandle = 8;
    static constexpr int kSelectionEdge = 9;
    static constexpr int kFilterBand = 10;
    static constexpr int kRuler = 11;
    static constexpr int kRulerFilterPoint = 12;
    static constexpr int kFileMarker = 13;

    int kind = kNothing;
    int subKind = 0;
    const void* object = nullptr;
    int index = -1;

    void clear() { *this = PointerTarget(); }
};
