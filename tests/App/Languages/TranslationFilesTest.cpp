// The translation files under translations/: one for every language of the language table, a
// translation for every text in each finished language (also for texts that the sources gained
// since the file was refreshed), and the catalogues that the build compiles beside the suite,
// the program's and the toolkit's, loading for every language.
#include "App/Languages/LanguageManager.h"
#include "TestSupport/TempDir.h"
#include "Translations/TranslationSources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Message {
    QString context;
    QString source;
    bool unfinished = false;
    // One text, or one per plural form.
    QStringList translations;
};

std::vector<Message> readMessages(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            messages.push_back({ context, {}, false, {} });
            numerus = xml.attributes().value("numerus") == u"yes";
        } else if (name == u"source") {
            messages.back().source = xml.readElementText();
        } else if (name == u"translation") {
            messages.back().unfinished = xml.attributes().value("type") == u"unfinished";
            if (!numerus)
                messages.back().translations << xml.readElementText();
        } else if (name == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString tsFile(const QString& code)
{
    return QDir(QString::fromUtf8(TranslationSources::kFolder)).filePath(QStringLiteral("tsy_%1.ts").arg(code));
}

QStringList finishedLanguages()
{
    QStringList codes;
    for (const char* code : TranslationSources::kFinished) {
        if (*code)
            codes << QString::fromLatin1(code);
    }
    return codes;
}

// The place markers a translation must keep: %1 to %99 and the plural's %n.
QStringList placeMarkers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// Every message of the file has a translation that keeps the source's place markers; the
// failures name the first few messages that do not.
void expectComplete(const QString& path)
{
    int faults = 0;
    const std::vector<Message> messages = readMessages(path);
    EXPECT_FALSE(messages.empty()) << path.toStdString();
    for (const Message& message : messages) {
        bool complete = !message.unfinished && !message.translations.isEmpty();
        for (const QString& translation : message.translations)
            complete = complete && !translation.isEmpty() && placeMarkers(translation) == placeMarkers(message.source);
        if (!complete && ++faults <= 10)
            ADD_FAILURE() << path.toStdString() << ": " << message.context.toStdString() << " \""
                          << message.source.toStdString() << "\" has no finished translation";
    }
    EXPECT_EQ(faults, 0) << path.toStdString();
}

TEST(TranslationFiles, EveryLanguageOfTheTableHasItsFile)
{
    LanguageManager languages;
    QSet<QString> expected;
    for (int index = 1; index <= 15; ++index) {
        languages.setLanguage(index);
        if (languages.getLanguageCode() != QStringLiteral("en"))
            expected << QStringLiteral("tsy_%1.ts").arg(languages.getLanguageCode());
    }
    QSet<QString> built;
    for (const char* code : TranslationSources::kLanguages)
        built << QStringLiteral("tsy_%1.ts").arg(QString::fromLatin1(code));
    const QStringList present = QDir(QString::fromUtf8(TranslationSources::kFolder))
                                    .entryList({ QStringLiteral("tsy_*.ts") }, QDir::Files);
    EXPECT_EQ(expected.size(), 14);
    EXPECT_EQ(built, expected) << "the build's list of languages";
    EXPECT_EQ(QSet<QString>(present.begin(), present.end()), expected) << "the files in translations/";
    for (const QString& code : finishedLanguages())
        EXPECT_TRUE(built.contains(QStringLiteral("tsy_%1.ts").arg(code))) << code.toStdString();
}

TEST(TranslationFiles, FinishedLanguagesTranslateEveryText)
{
    const QStringList finished = finishedLanguages();
    ASSERT_FALSE(finished.isEmpty());
    for (const QString& code : finished)
        expectComplete(tsFile(code));
}

// lupdate run over the sources as the update_translations target runs it, into a copy: a text that
// the sources gained without a translation shows as unfinished there.
TEST(TranslationFiles, FinishedLanguagesCoverEveryTextOfTheSources)
{
    TestSupport::TempDir temp;
    for (const QString& code : finishedLanguages()) {
        const QString copy = QString::fromStdString((temp.path() / ("tsy_" + code.toStdString() + ".ts")).string());
        ASSERT_TRUE(QFile::copy(tsFile(code), copy));
        QStringList arguments;
        for (const char* argument : TranslationSources::kLupdateArguments)
            arguments << QString::fromUtf8(argument);
        arguments << QStringLiteral("-silent") << QStringLiteral("-ts") << copy;
        QProcess lupdate;
        lupdate.start(QString::fromUtf8(TranslationSources::kLupdate), arguments);
        ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
        expectComplete(copy);
    }
}

TEST(TranslationFiles, TheBuiltCataloguesLoadForEveryLanguage)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
    for (const char* code : TranslationSources::kLanguages) {
        const QString language = QString::fromLatin1(code);
        QTranslator program;
        EXPECT_TRUE(program.load(QStringLiteral("tsy_") + language, folder)) << code;
        // The toolkit's catalogue loads only together with the module catalogues it names.
        QTranslator toolkit;
        EXPECT_TRUE(toolkit.load(QStringLiteral("qt_") + language, folder)) << code;
        if (language == QStringLiteral("de")) {
            EXPECT_EQ(program.translate("MainWindowBase", "&File"), QStringLiteral("&Datei"));
            EXPECT_EQ(toolkit.translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        }
    }
}

} // namespace
