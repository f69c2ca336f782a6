/*
 * Goes through the families and styles of the font database and keeps a valid raw font of each
 * pair in a list that is never freed. The set of pairs already handled lets a repeated call add
 * only new faces.
 */
#include "Core/Text/FontFacePins.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QThread>

#include <vector>

namespace FontFacePins {

void pinInstalledFaces()
{
    Q_ASSERT(QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread());
    // Reachable until exit on purpose: the faces must outlive every render thread.
    static auto* pinned = new QSet<QString>;
    static auto* engines = new std::vector<QRawFont>;
    for (const QString& family : QFontDatabase::families()) {
        for (const QString& style : QFontDatabase::styles(family)) {
            const QString key = family + QLatin1Char('\n') + style;
            if (pinned->contains(key))
                continue;
            // Recorded before the font is known to be valid, so a face without a usable engine is
            // not tried again.
            pinned->insert(key);
            QRawFont raw = QRawFont::fromFont(QFontDatabase::font(family, style, 12));
            if (raw.isValid())
                engines->push_back(std::move(raw));
        }
    }
}

} // namespace FontFacePins
