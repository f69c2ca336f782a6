/*
 * Serves an icon by forwarding paint, size and pixmap requests to a cached QIcon chosen by the
 * current appearance. Those requests all go through currentIcon(), so a change of appearance is
 * noticed at the next request and no change signal is needed.
 */
#include "Widgets/Icons/ThemedStandaloneIconEngine.h"

#include "Widgets/Icons/ThemedIcons.h"

#include <QPainter>

ThemedStandaloneIconEngine::ThemedStandaloneIconEngine(const QString& fileName) : m_fileName(fileName) {}

ThemedStandaloneIconEngine::~ThemedStandaloneIconEngine() = default;

const QIcon& ThemedStandaloneIconEngine::currentIcon()
{
    const bool dark = isDarkAppearance();
    // m_valid forces the first load: m_dark starts as false, so in light appearance the comparison
    // alone would match and the empty icon would be returned.
    if (!m_valid || m_dark != dark) {
        m_icon = QIcon(QStringLiteral(":/res/%1/%2").arg(dark ? "dark" : "light", m_fileName));
        m_dark = dark;
        m_valid = true;
    }
    return m_icon;
}

void ThemedStandaloneIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    currentIcon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize ThemedStandaloneIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return currentIcon().actualSize(size, mode, state);
}

QPixmap ThemedStandaloneIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return currentIcon().pixmap(size, mode, state);
}

QString ThemedStandaloneIconEngine::key() const
{
    return QStringLiteral("ThemedStandaloneIconEngine");
}

QIconEngine* ThemedStandaloneIconEngine::clone() const
{
    return new ThemedStandaloneIconEngine(*this);
}

QPixmap ThemedStandaloneIconEngine::scaledPixmap(
    const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return currentIcon().pixmap(size, scale, mode, state);
}
