#pragma once

// The state of a sample's local file.
enum class SampleState {
    Missing = 0,
    // Size and SHA-256 are the catalogue's.
    Downloaded = 1,
    // Present, but its size or digest differs.
    Changed = 2,
};
