#pragma once

namespace Accelerate {

// A complex vector as two arrays of real and imaginary parts (not owned).
template <typename T> struct SplitComplex {
    T* realp;
    T* imagp;
};

enum class DftDirection { Forward = 1, Inverse = -1 };

} // namespace Accelerate
