#pragma once

#include "Core/Log/NMException.h"

// A file that cannot be opened, read or written.
class IOException : public NMException {
public:
    explicit IOException(const std::string& message);
    IOException(const IOException& other);
    ~IOException() override;
};
