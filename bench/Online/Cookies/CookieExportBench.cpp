// Exporting a browser's cookies for one link from a store of 10,000: the
// Firefox store copied and read, the site filter, the budget and the file.
// Arguments: the number of the store's cookies that belong to the link's site
// (1,000: the filter does the work; 10,000: the budget trims too).

#include "Online/Cookies/BrowserCookieExtractor.h"
#include "Platform/Sqlite3x/Connection.h"
#include "Platform/Sqlite3x/Statement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStoreSize = 10000;

// A home folder with a Firefox profile whose store holds kStoreSize cookies,
// the first `matching` of them for example.com.
class FirefoxHome {
public:
    explicit FirefoxHome(int matching)
    {
        const QString profile = m_home.filePath(".mozilla/firefox/p.default-release");
        QDir().mkpath(profile);
        QFile ini(m_home.filePath(".mozilla/firefox/profiles.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Profile0]\nPath=p.default-release\n");
        ini.close();
        sqlite3x::Connection db((profile + "/cookies.sqlite").toStdString());
        db.execute("CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT NULL DEFAULT '',"
                   " name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, isSecure INTEGER, isHttpOnly INTEGER)");
        db.execute("BEGIN");
        sqlite3x::Statement insert(db,
            "INSERT INTO moz_cookies (name, value, host, path, expiry, isSecure, isHttpOnly) VALUES (?, ?, ?, '/', 0, 1, 0)");
        for (int i = 0; i < kStoreSize; ++i) {
            const std::string host = i < matching ? ".example.com" : "site" + std::to_string(i) + ".org";
            insert.bindAll("cookie" + std::to_string(i), std::string(24 + i % 40, 'v'), host);
            insert.run();
            insert.reset();
        }
        db.execute("COMMIT");
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toUtf8());
    }
    ~FirefoxHome() { qputenv("HOME", m_oldHome); }
    QString folder() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

void BM_FirefoxExport(benchmark::State& state)
{
    const FirefoxHome home(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QString path = BrowserCookieExtractor::writeCookieFile(BrowserCookieExtractor::Firefox, home.folder(), "www.example.com");
        if (path.isEmpty()) {
            state.SkipWithError("no cookie file was written");
            break;
        }
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FirefoxExport)->Arg(1000)->Arg(kStoreSize)->Unit(benchmark::kMillisecond);

} // namespace
