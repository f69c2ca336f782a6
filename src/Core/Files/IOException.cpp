#include "Core/Files/IOException.h"

IOException::IOException(const std::string& message)
    : NMException(message)
{
}

IOException::IOException(const IOException& other) = default;

IOException::~IOException() = default;
