/*
 * Fills the process-wide table from a constant list of titles and sample labels, one entry per
 * axis kind. The table is a single static object: axisTitleTable() hands it out as it stands once
 * built, and refills it in place when forced, so references held by callers then show the new
 * texts. Each title is translated, split at its spaces into lines and words, and searched for a
 * unit in parentheses at its end. The extra last lines come after that, because they borrow the
 * unit of the translated frequency title.
 */
#include "Views/Time/Axes/AxisTitleTable.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The position in kindSources is the axis kind, so entries can't be reordered without changing
// every use of those numbers.
struct KindSource {
    const char* title;
    const char* sample;
};

// Source titles are translated in the context "QObject"; "dB" never is.
constexpr KindSource kindSources[AxisTitleTable::kindCount] = {
    { QT_TRANSLATE_NOOP("QObject", "Time (s)"), "00.000" },
    { QT_TRANSLATE_NOOP("QObject", "Time (m:s)"), "00:00.000" },
    { QT_TRANSLATE_NOOP("QObject", "Time (h:m:s)"), "10:00:00.000" },
    { QT_TRANSLATE_NOOP("QObject", "Frequency (Hz)"), "200000" },
    { QT_TRANSLATE_NOOP("QObject", "Intensity (dB)"), "-144" },
    { "dB", "-144" },
    { QT_TRANSLATE_NOOP("QObject", "Amplitude"), "-1.00" },
    { QT_TRANSLATE_NOOP("QObject", "First Resonance Frequency"), "9999" },
    { QT_TRANSLATE_NOOP("QObject", "Second Resonance Frequency"), "9999" },
    { QT_TRANSLATE_NOOP("QObject", "Time (ms)"), "00000.00" },
    { QT_TRANSLATE_NOOP("QObject", "Contact Quotient"), "1.00" },
    { QT_TRANSLATE_NOOP("QObject", "EGG cycle_time"), "1.00" },
    { QT_TRANSLATE_NOOP("QObject", "dEGG cycle_time"), "1.00" },
    { QT_TRANSLATE_NOOP("QObject", "Vibrato Rate (Hz)"), "" },
    { QT_TRANSLATE_NOOP("QObject", "Vibrato Extent (ct)"), "" },
    { QT_TRANSLATE_NOOP("QObject", "Distance (m)"), "100" },
};

// Both indices must follow the order of kindSources: entry 5 is the untranslated "dB", entry 3 the
// title whose unit is borrowed below.
constexpr int dbKind = 5;
constexpr int frequencyKind = 3;

// A unit in ASCII or full-width parentheses at the end of a title.
const QRegularExpression& unitExpression()
{
    // For "Time (s)" the whole match is "(s)" and group 1 is "s".
    static const QRegularExpression expression(
        QStringLiteral("[(\\x{FF08}]([^()\\x{FF08}\\x{FF09}]+)[)\\x{FF09}]\\s*$"));
    return expression;
}

// "_" joins two words that must stay on one line.
QString cleanWord(const QString& word)
{
    QString cleaned = word.trimmed();
    // "EGG cycle_time" gives the second line "cycle time", since the split at spaces runs before
    // this replacement.
    cleaned.replace(QLatin1Char('_'), QLatin1Char(' '));
    return cleaned;
}

AxisTitleTable& table()
{
    static AxisTitleTable instance;
    return instance;
}

} // namespace

const AxisTitleTable& axisTitleTable(bool force)
{
    AxisTitleTable& t = table();
    // An empty first title marks a table that was never built.
    if (!force && !t.fullTitle[0].isEmpty())
        return t;
    const QRegularExpression& unit = unitExpression();
    for (int kind = 0; kind < AxisTitleTable::kindCount; ++kind) {
        const KindSource& source = kindSources[kind];
        const QString title = kind == dbKind ? QString::fromUtf8(source.title)
                                             : QCoreApplication::translate("QObject", source.title);
        t.fullTitle[kind] = title;
        // A rebuild may find fewer words than the last one, so old lines have to go first.
        t.titleLine1[kind].clear();
        t.titleLine2[kind].clear();
        t.titleWords[kind].clear();
        t.unitText[kind].clear();
        t.titleSuffix[kind].clear();

        const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2) {
            t.titleLine1[kind] = title;
        } else {
            t.titleLine1[kind] = cleanWord(words[0]);
            t.titleLine2[kind] = cleanWord(words[1]);
            // The second word stands in as the unit until parentheses are found: "(s)" becomes "s"
            // below, while "First Resonance Frequency" keeps "Resonance".
            t.unitText[kind] = t.titleLine2[kind];
            for (qsizetype i = 2; i < words.size(); ++i)
                t.titleWords[kind].append(cleanWord(words[i]));
        }
        const QRegularExpressionMatch match = unit.match(title);
        if (match.hasMatch())
            t.unitText[kind] = cleanWord(match.captured(1));
    }
    // Kinds 7 and 8 carry no unit in their own titles. This follows the loop, which clears every
    // suffix and sets the frequency title.
    const QRegularExpressionMatch frequencyUnit = unit.match(t.fullTitle[frequencyKind]);
    const QString suffix = frequencyUnit.hasMatch() ? frequencyUnit.captured(0).trimmed() : QStringLiteral("(Hz)");
    t.titleSuffix[7] = suffix;
    t.titleSuffix[8] = suffix;
    for (int kind = 0; kind < AxisTitleTable::kindCount; ++kind)
        t.sampleText[kind] = QString::fromUtf8(kindSources[kind].sample);
    ++t.generation;
    return t;
}
