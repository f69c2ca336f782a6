#pragma once

#include <QString>

// The progress display that the media tools, the FLAC codec, the format converter and the
// writers of the user's files report to. The dialog layer implements it. Main thread only.
class MediaProgressListener {
public:
    virtual ~MediaProgressListener() = default;
    // Announces an operation with a translated label; showPercent false shows no percentage.
    virtual void startProgress(const QString& text, bool showPercent) = 0;
    // Reports percent (0 to 100); false when the user cancelled.
    virtual bool setProgress(double percent) = 0;
    virtual bool isCancelled() const = 0;
    // Why the operation fails, in the system's words ("No space left on device"), told by the
    // writer that knows it; a display that says why keeps the first reason of an operation.
    virtual void reportFailure(const QString& /*reason*/) { }

    // reportFailure on listener, when there is one and the reason is known.
    static void report(MediaProgressListener* listener, const QString& reason)
    {
        if (listener != nullptr && !reason.isEmpty())
            listener->reportFailure(reason);
    }
};
