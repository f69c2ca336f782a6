#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>

// The version query of the update check: runs the query through the installed update host and
// reports the answer (an answer arrived) or a network error. It remembers the mode of the most
// recent query; every answer is reported, the mode of the latest query is the one that counts.
//
// Threads: main thread only; answers arrive through the event loop.
class VersionCheckClient : public QObject {
    Q_OBJECT
public:
    enum Mode { Automatic = 0, Manual = 1 };

    explicit VersionCheckClient(QObject* parent);

    // Returns at once. Without an update host the query fails as if offline.
    void runQuery(int mode);
    int mode() const { return m_mode; }
    // The JSON object of the last answer; empty when the reply was no JSON object.
    const QJsonObject& answer() const { return m_answer; }

    // The newest build of an answer ("latestVersion" with an integer "buildNumber"); false
    // when the answer carries no version information.
    static bool latestBuild(const QJsonObject& answer, int& build);
    // Whether to offer the newest build: always under the test switch; never when it is not
    // newer than this build; else when it is newer than the last one checked, a date is
    // invalid, more than 29 days passed since the previous answer, or the check is manual.
    static bool shouldOffer(int latest, int thisBuild, int lastChecked, const QDateTime& previousCheck,
        const QDateTime& now, int mode, bool testSwitch);

signals:
    void checkFinished();
    void networkError();

private:
    int m_mode = Automatic;
    QJsonObject m_answer;
};
