/*
 * Reports its own copy of the message, so a pointer from what() lasts only until message is
 * changed.
 */
#include "Core/Log/NMException.h"

NMException::NMException(const std::string& message)
    : std::runtime_error(message)
    , message(message)
{
}

NMException::~NMException() = default;

const char* NMException::what() const noexcept
{
    return message.c_str();
}
