#pragma once

// Readable QRect values in GoogleTest's failure messages.

#include <QRect>

#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << "," << rect.y() << " " << rect.width() << " x " << rect.height();
}
