/*
 * Hands out scratch vectors that a window generator borrows until the next rewind, and keeps one
 * FFT object for reuse.
 */
#include "Analysis/Fft/WindowWorkspace.h"

template <typename T> std::vector<T>& WindowWorkspace::Pool<T>::next()
{
    // Growing the list moves only the unique_ptrs, so references handed out earlier stay valid.
    if (inUse == buffers.size())
        buffers.push_back(std::make_unique<std::vector<T>>());
    return *buffers[inUse++];
}

void WindowWorkspace::rewind()
{
    m_floats.inUse = 0;
    m_doubles.inUse = 0;
    m_indices.inUse = 0;
}

std::vector<float>& WindowWorkspace::floatBuffer(std::size_t n)
{
    std::vector<float>& buffer = m_floats.next();
    // Elements kept from an earlier use hold their old values, so callers must overwrite them.
    buffer.resize(n);
    return buffer;
}

std::vector<double>& WindowWorkspace::doubleBuffer(std::size_t n)
{
    std::vector<double>& buffer = m_doubles.next();
    buffer.resize(n);
    return buffer;
}

std::vector<int>& WindowWorkspace::indexBuffer(std::size_t capacity)
{
    std::vector<int>& buffer = m_indices.next();
    buffer.clear();
    buffer.reserve(capacity);
    return buffer;
}

ComplexFFT_d& WindowWorkspace::complexFFT(int length)
{
    if (!m_fft)
        m_fft = ComplexFFT_d::create(0, ComplexFFT_d::kDefault, false);
    if (length != m_fftLength) {
        m_fft->init(length, false);
        m_fftLength = length;
    }
    return *m_fft;
}
