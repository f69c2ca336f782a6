#include "Core/Text/UnsharedFont.h"

QFont unsharedFont(const QFont& font)
{
    // QFont has no public detach: a size setter that changes the value detaches,
    // and setting the size back keeps the request as it was.
    QFont copy(font);
    const int pixelSize = copy.pixelSize();
    if (pixelSize > 0) {
        copy.setPixelSize(pixelSize + 1);
        copy.setPixelSize(pixelSize);
    } else {
        const qreal pointSize = copy.pointSizeF();
        copy.setPointSizeF(pointSize + 1.0);
        copy.setPointSizeF(pointSize);
    }
    return copy;
}
