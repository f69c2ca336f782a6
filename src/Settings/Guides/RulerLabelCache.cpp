/*
 * Builds each ruler label on its first request and returns the cached text from then on, with
 * plain and colon forms in separate maps. The label font comes from an installed source.
 */
#include "Settings/Guides/RulerLabelCache.h"

#include "Core/Installation/InstallationPoint.h"

#include <QFont>
#include <QString>
#include <QTransform>

namespace {

const RulerLabelCache::FontSource* s_fontSource = nullptr;
const InstallationPoint installationPoint(
    "RulerLabelCache::FontSource", [] { return s_fontSource != nullptr; });

} // namespace

RulerLabelCache& RulerLabelCache::instance()
{
    static RulerLabelCache cache;
    return cache;
}

void RulerLabelCache::setFontSource(const FontSource* source)
{
    s_fontSource = source;
}

const QStaticText& RulerLabelCache::getLabel(int number, const QFont* font)
{
    return entry(m_labels, "<i>f</i><sub>R%1</sub>", number, font);
}

const QStaticText& RulerLabelCache::getLabelWithColon(int number, const QFont* font)
{
    return entry(m_labelsWithColon, "<i>f</i><sub>R%1</sub>: ", number, font);
}

void RulerLabelCache::labelFont(QFont& target, int flag)
{
    if (s_fontSource)
        s_fontSource->makeFont(0, target, flag, 1.2);
}

const QStaticText& RulerLabelCache::entry(
    std::map<int, QStaticText>& map, const char* pattern, int number, const QFont* font)
{
    // The number alone is the key: font counts only on the first request for a number.
    auto it = map.find(number);
    if (it != map.end())
        return it->second;
    // References to std::map elements survive later insertions, so texts handed out earlier stay
    // valid.
    QStaticText& text = map[number];
    text.setText(QString::fromLatin1(pattern).arg(number));
    text.setTextFormat(Qt::RichText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    // Lays the text out now instead of at its first drawing.
    if (font)
        text.prepare(QTransform(), *font);
    return text;
}
