// The bytes become the marker database file, which is then opened, upgraded and
// queried; an unusable file must be set aside, never crash the program.
#include "Markers/Database/MarkerDB.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString folder = QDir::tempPath() + QStringLiteral("/fuzz-markerdb-") + QString::number(getpid());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/tsyMetaData.db");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    MarkerDB db;
    const std::string utf8 = path.toStdString();
    if (db.openOrCreateFileMarkerDB(utf8.c_str(), true)) {
        std::vector<int64_t> ids;
        db.getOpenAppInstanceIDs(ids);
        std::set<int64_t> recent;
        db.getMostRecentFiles(10, recent);
        db.readFileView(1);
        db.openNewAppInstance(nullptr);
    }
    return 0;
}
