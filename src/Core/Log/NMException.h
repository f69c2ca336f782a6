#pragma once

#include <stdexcept>
#include <string>

// The program's exception for failures of files and XML. The message is the
// whole report for the user; code that adds context may replace it after
// construction, and what() always returns the current message.
class NMException : public std::runtime_error {
public:
    explicit NMException(const std::string& message);
    ~NMException() override;

    const char* what() const noexcept override;

    std::string message;
};
