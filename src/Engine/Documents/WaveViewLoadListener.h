#pragma once

#include <QString>

// The progress display of a long file operation. Main thread only.
class WaveViewLoadListener {
public:
    virtual ~WaveViewLoadListener() = default;
    // Shows the user-interface text of that number.
    virtual void startProgressById(int textId) = 0;
    // Starts a stage titled with the text; the percentage restarts at 0 when shown.
    virtual void startLoading(const QString& /*title*/, bool /*showPercent*/) { }
    virtual bool isCancelled() const = 0;
    // False when the user cancelled.
    virtual bool setProgress(double value, double maximum) = 0;
    // A secondary line under the step's text, such as an encode's frame rate.
    virtual void setDetail(const QString& /*text*/) { }
    virtual void finish(bool success) = 0;
};
