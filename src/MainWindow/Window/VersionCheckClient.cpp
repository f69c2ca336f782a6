/*
 * Passes the version query to the update host and turns its reply into signals. The answer is
 * stored before checkFinished() is emitted, so a slot can read it at once. The static functions
 * keep no state: one reads the build number from an answer, the other decides whether to offer it.
 */
#include "MainWindow/Window/VersionCheckClient.h"

#include "MainWindow/Window/MainWindowUpdateHost.h"

#include <QJsonValue>
#include <QMetaObject>

#include <cmath>
#include <limits>

VersionCheckClient::VersionCheckClient(QObject* parent)
    : QObject(parent)
{
}

void VersionCheckClient::runQuery(int mode)
{
    m_mode = mode;
    MainWindowUpdateHost* host = MainWindowUpdateHost::installed();
    if (!host) {
        // Queued, so that the signal comes after this call has returned and not from within it.
        QMetaObject::invokeMethod(this, &VersionCheckClient::networkError, Qt::QueuedConnection);
        return;
    }
    host->queryVersion(this, [this](bool reached, const QJsonObject& answer) {
        if (!reached) {
            emit networkError();
            return;
        }
        m_answer = answer;
        emit checkFinished();
    });
}

bool VersionCheckClient::latestBuild(const QJsonObject& answer, int& build)
{
    const QJsonValue latest = answer.value(QStringLiteral("latestVersion"));
    if (!latest.isObject())
        return false;
    const QJsonValue number = latest.toObject().value(QStringLiteral("buildNumber"));
    // A number that is no integer, or is out of range, tells no build.
    const double value = number.toDouble(std::numeric_limits<double>::quiet_NaN());
    // A value that is not a number becomes NaN, which differs from itself. 12.5 fails the floor
    // test and 3000000000 the range test, without which the cast would be undefined.
    if (!number.isDouble() || value != std::floor(value) || value < std::numeric_limits<int>::min()
        || value > std::numeric_limits<int>::max())
        return false;
    build = static_cast<int>(value);
    return true;
}

bool VersionCheckClient::shouldOffer(int latest, int thisBuild, int lastChecked, const QDateTime& previousCheck,
    const QDateTime& now, int mode, bool testSwitch)
{
    if (testSwitch)
        return true;
    if (latest <= thisBuild)
        return false;
    // Validity is tested before the dates are used: daysTo() gives 0 for an invalid date, which
    // would look like a check made today.
    if (lastChecked < latest || !previousCheck.isValid() || !now.isValid())
        return true;
    if (previousCheck.date().daysTo(now.date()) > 29)
        return true;
    return mode == Manual;
}
