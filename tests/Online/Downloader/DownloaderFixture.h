#pragma once

// The scripted downloader in a tools folder of its own, a home folder of the
// test's own with browser cookie stores, and the log captured.

#include "Cookies/FirefoxStoreFixture.h"
#include "Downloader/ScriptedDownloader.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "Support/LogCapture.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace OnlineTest {

class DownloaderFixture : public FirefoxStoreFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A Firefox profile whose store holds one cookie for the host ("ff-<name>" unless a value is given).
    void firefoxCookieFor(const QString& host, const QString& name = "session", const QString& value = {});
    // A Safari store holding one cookie for the host, changed after Firefox's.
    void safariCookieFor(const QString& host, const QString& name = "safari");
    QString log() const { return m_log->text(); }

    QTemporaryDir m_tools;
    std::unique_ptr<ScriptedDownloader> downloader;
    std::unique_ptr<LogCapture> m_log;
};

// Records what a long operation shows; cancels when the predicate says so.
class RecordingListener : public WaveViewLoadListener {
public:
    void startProgressById(int textId) override { texts << QString("#%1").arg(textId); }
    void startLoading(const QString& title, bool showPercent) override
    {
        texts << title + (showPercent ? " %" : "");
    }
    bool isCancelled() const override { return cancelWhen && cancelWhen(*this); }
    bool setProgress(double value, double maximum) override
    {
        progress << value / maximum * 100.0;
        return true;
    }
    void finish(bool) override { }

    QStringList texts;
    QList<double> progress;
    std::function<bool(const RecordingListener&)> cancelWhen;
};

} // namespace OnlineTest
