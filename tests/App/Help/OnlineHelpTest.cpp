#include "App/Help/OnlineHelp.h"

#include "App/Startup/CommandLineOptions.h"

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(OnlineHelp, PageAddressesPutTheSlashBeforeTheFirstHash)
{
    const struct {
        int server;
        const char* code;
        const char* anchor;
        const char* url;
    } cases[] = {
        { CommandLineOptions::Production, "de", "", "https://www.wendo-software.com/de/doc/" },
        { CommandLineOptions::Production, "en", "spectrum", "https://www.wendo-software.com/en/doc/spectrum/" },
        { CommandLineOptions::Staging, "zh-tw", "views#pitch#x", "https://staging.wendo-software.com/zh-tw/doc/views/#pitch#x" },
        { CommandLineOptions::Localhost, "pt", "#top", "http://localhost:4321/pt/doc//#top" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anchor);
        EXPECT_EQ(OnlineHelp::pageUrl(c.server, QString::fromLatin1(c.code), QString::fromLatin1(c.anchor)).toString(),
            QString::fromLatin1(c.url));
    }
}

TEST(OnlineHelp, ACompiledHelpFileBesideTheProgramIsFoundForItsLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_TRUE(OnlineHelp::compiledHelpFile(folder.path(), true).isEmpty());
    QFile english(folder.filePath(QStringLiteral("TonalrixSurveyorEN.chm")));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    english.close();
    EXPECT_EQ(OnlineHelp::compiledHelpFile(folder.path(), true), folder.path() + QStringLiteral("/TonalrixSurveyorEN.chm"));
    // Any other language looks for the German file.
    EXPECT_TRUE(OnlineHelp::compiledHelpFile(folder.path(), false).isEmpty());
    QFile german(folder.filePath(QStringLiteral("TonalrixSurveyorDE.chm")));
    ASSERT_TRUE(german.open(QIODevice::WriteOnly));
    german.close();
    EXPECT_EQ(OnlineHelp::compiledHelpFile(folder.path(), false), folder.path() + QStringLiteral("/TonalrixSurveyorDE.chm"));
}

class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

TEST(OnlineHelp, OpensThePageThroughTheDesktop)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    const QUrl url = OnlineHelp::pageUrl(CommandLineOptions::Production, QStringLiteral("en"), QStringLiteral("a#b"));
    const bool shown = OnlineHelp::show(url, nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    if (!shown)
        GTEST_SKIP() << "the network is reported as disconnected here";
    ASSERT_EQ(catcher.opened.size(), 1u);
    EXPECT_EQ(catcher.opened.front(), url);
}

} // namespace

#include "OnlineHelpTest.moc"
