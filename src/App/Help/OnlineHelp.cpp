/*
 * Builds the web addresses of manual pages and hands them to the desktop's browser, with a message
 * box as the way out when that fails. The page address is put together on top of the server root,
 * and opening takes a finished address, so the caller picks the server. The box links to the
 * support page on the production server, whichever server the failed address named. The lookup of
 * a compiled help file is separate and touches only the disk.
 */
#include "App/Help/OnlineHelp.h"

#include "App/Application/AppVersion.h"
#include "App/Startup/CommandLineOptions.h"
#include "Core/Files/UrlOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkInformation>

namespace OnlineHelp {

QString serverBase(int helpServer)
{
    switch (helpServer) {
    case CommandLineOptions::Staging:
        return QStringLiteral("https://staging.%1/").arg(QString::fromLatin1(AppVersion::organisationDomain));
    case CommandLineOptions::Localhost:
        return QStringLiteral("http://localhost:4321/");
    default:
        return QStringLiteral("https://www.%1/").arg(QString::fromLatin1(AppVersion::organisationDomain));
    }
}

QUrl pageUrl(int helpServer, const QString& webLanguageCode, const QString& anchor)
{
    QString url = serverBase(helpServer) + webLanguageCode + QStringLiteral("/doc/");
    if (!anchor.isEmpty()) {
        QString page = anchor;
        const qsizetype hash = page.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            page.insert(hash, QLatin1Char('/'));
        else
            page += QLatin1Char('/');
        url += page;
    }
    return QUrl(url);
}

namespace {

bool networkDisconnected()
{
    // Without a reachability backend the state is unknown and counts as connected, so the browser
    // is still tried.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information && information->reachability() == QNetworkInformation::Reachability::Disconnected;
}

} // namespace

bool show(const QUrl& url, QWidget* parent)
{
    // The network is asked first, so that no browser is started on a page known to be out of
    // reach.
    if (!networkDisconnected() && UrlOpener::open(url))
        return true;
    const QString support = serverBase(CommandLineOptions::Production) + QStringLiteral("support/");
    QMessageBox::information(parent, QCoreApplication::translate("CKalventGraphApp", "Help"),
        QCoreApplication::translate("CKalventGraphApp",
            "The online help of %1 is currently unavailable.<br><br>A PDF of the manual can be downloaded from ")
                .arg(QString::fromLatin1(AppVersion::applicationName))
            + QStringLiteral("<a href=\"%1\">%1</a>.").arg(support));
    return false;
}

QString compiledHelpFile(const QString& appFolder, bool english)
{
    const QString path = appFolder
        + (english ? QStringLiteral("/TonalrixSurveyorEN.chm") : QStringLiteral("/TonalrixSurveyorDE.chm"));
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace OnlineHelp
