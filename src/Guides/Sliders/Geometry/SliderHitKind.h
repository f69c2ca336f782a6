#pragma once

// What a hit test found under the pointer (the kind field of a SliderHarmonicRef).
namespace SliderHitKind {
enum : int {
    Nothing = 0,
    OutsideExtent = 1,
    Label = 2,
    Line = 3,
    StartEdge = 4,
    EndEdge = 5,
    SizerHandle = 6,
    TopHandle = 7,
    BottomHandle = 8,
    // Items of the frequency view that its input states report in the same record.
    FrequencyFilter = 10,
    FrequencyRuler = 11,
    FrequencyRulerOther = 12,
    IndexedItem = 13,
};

// The frequency view's two pointer flags (bits 0 and 1) for a hit kind.
int cursorClass(int kind);
} // namespace SliderHitKind
