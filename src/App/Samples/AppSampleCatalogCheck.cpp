/*
 * Decides whether the sample catalogue on this machine is out of date and, if so, starts its
 * download. The number that announcedRevision draws from the service's JSON answer is the argument
 * checkSampleCatalog expects, including -1 for no usable number. The catalogue is loaded afresh at
 * each check, so a download finished earlier in the run counts.
 */
#include "App/Samples/AppSampleCatalogCheck.h"

#include "App/Samples/AppSampleLibraryHost.h"
#include "Online/Samples/Catalog/SampleCatalog.h"
#include "Online/Samples/Store/SampleStore.h"
#include "Online/Samples/Update/SampleCatalogUpdater.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include <cmath>
#include <limits>

namespace AppSampleCatalogCheck {

int32_t announcedRevision(const QJsonObject& answer)
{
    const QJsonValue value = answer.value(QLatin1String("sampleCatalogRevision"));
    if (!value.isDouble())
        return -1;
    const double number = value.toDouble();
    // JSON numbers arrive as doubles, so range and wholeness are tested before the cast: 12
    // passes, while 12.5, -3 and 2147483648 give -1.
    if (number < 0.0 || number > double(std::numeric_limits<int32_t>::max()) || std::trunc(number) != number)
        return -1;
    return int32_t(number);
}

SampleCatalogUpdater* checkSampleCatalog(int32_t announced)
{
    const QString catalogPath = SampleStore::defaultFolder() + QStringLiteral("catalog.json");
    SampleCatalog catalog;
    catalog.loadPreferringDownloaded(
        catalogPath, QStringLiteral("en"), SampleCatalog::builtInPath(), SampleCatalog::publisherKeys());
    // With revision 7 loaded, an announced 7 stops here and 8 goes on; -1 skips the comparison and
    // goes on too.
    if (announced >= 0 && announced <= catalog.revision)
        return nullptr;
    static QPointer<SampleCatalogUpdater> updater;
    if (!updater)
        updater = new SampleCatalogUpdater(QCoreApplication::instance());
    if (updater->isBusy())
        return nullptr;
    const QUrl base(AppSampleLibraryHost::installProgramHost().sampleDownloadBase());
    updater->start(base, catalogPath, catalog.revision);
    return updater;
}

} // namespace AppSampleCatalogCheck
