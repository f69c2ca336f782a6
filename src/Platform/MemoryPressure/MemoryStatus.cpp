/*
 * Reads the kernel's memory figures from /proc text. The parsers take the text as an argument, so
 * they work without the files; availableMemoryBytes adds the reading. An available size of 0 also
 * stands for unreadable or unmatched input.
 */
#include "Platform/MemoryPressure/MemoryStatus.h"

#include <QFile>
#include <QRegularExpression>

namespace MemoryStatus {

uint64_t parseMemAvailable(const QString& meminfoText)
{
    // The multiline option lets ^ match at every line, since the entry is not the first.
    static const QRegularExpression line(
        QStringLiteral("^MemAvailable:\\s+(\\d+)\\s*kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(meminfoText);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qulonglong kib = match.captured(1).toULongLong(&ok);
    // The kernel's kB are units of 1024 bytes: 2048 kB gives 2097152.
    return ok ? static_cast<uint64_t>(kib) * 1024u : 0;
}

uint64_t availableMemoryBytes()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    return parseMemAvailable(QString::fromLatin1(file.readAll()));
}

PressureAverages parsePressure(const QString& pressureText)
{
    static const QRegularExpression line(
        QStringLiteral("^(some|full)\\s+avg10=([0-9.]+)"), QRegularExpression::MultilineOption);
    PressureAverages out;
    bool someSeen = false;
    auto it = line.globalMatch(pressureText);
    while (it.hasNext()) {
        const auto match = it.next();
        bool ok = false;
        const double value = match.captured(2).toDouble(&ok);
        // The pattern also admits text such as "1.2.3", which fails to convert; that line is
        // skipped.
        if (!ok)
            continue;
        if (match.captured(1) == QLatin1String("some")) {
            out.someAvg10 = value;
            someSeen = true;
        } else {
            out.fullAvg10 = value;
        }
    }
    // The some line alone decides validity; a text without a full line still counts.
    out.valid = someSeen;
    return out;
}

} // namespace MemoryStatus
