#pragma once

// Base of the lines that the frequency views draw.
class BaseLine {
public:
    BaseLine() = default;
    BaseLine(const BaseLine&) = default;
    BaseLine& operator=(const BaseLine&) = default;
    virtual ~BaseLine();
};
