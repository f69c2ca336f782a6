#pragma once

#include <QString>

// The progress display that the media tools, the FLAC codec and the format converter report to.
// The dialog layer implements it. Main thread only.
class MediaProgressListener {
public:
    virtual ~MediaProgressListener() = default;
    // Announces an operation with a translated label; showPercent false shows no percentage.
    virtual void startProgress(const QString& text, bool showPercent) = 0;
    // Reports percent (0 to 100); false when the user cancelled.
    virtual bool setProgress(double percent) = 0;
    virtual bool isCancelled() const = 0;
};
