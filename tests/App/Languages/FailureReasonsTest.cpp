// The system's reasons in a message, with the program's catalogue of a language installed: the
// common ones in that language, any other as the system gave it.
#include "Core/Files/FailureReasons.h"
#include "Core/Files/IOException.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// The reason is taken from the running system, as a failed call would give it. The English
// expectations below hold where strerror answers in English.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

TEST(FailureReasons, AMessageSaysTheReasonInTheProgramsLanguage)
{
    struct Case {
        const char* language; // empty: English, no catalogue
        QString reason;
        QString message;
    };
    // The brackets belong to the translated pattern as well as the reason: Japanese uses
    // full-width ones with no space before them. With an empty reason the message stays "Save",
    // without empty brackets.
    const Case cases[] = {
        { "", systemText(ENOSPC), QStringLiteral("Save (No space left on device)") },
        { "de", systemText(EFBIG), QStringLiteral("Save (Die Datei ist zu groß)") },
        { "ja", systemText(ENOSPC), QStringLiteral("Save（デバイスに空き領域がありません）") },
        { "fr", systemText(EACCES), QStringLiteral("Save (Permission non accordée)") },
        // A reason the catalogue does not know is said as it was given.
        { "de", QStringLiteral("the written file does not hold every frame"),
            QStringLiteral("Save (the written file does not hold every frame)") },
        { "de", QString(), QStringLiteral("Save") },
    };
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.reason.toStdString());
        // A fresh translator for each case keeps one language's catalogue from answering in the
        // next. For the English case nothing is loaded, and removing a translator that was not
        // installed does no harm.
        QTranslator catalogue;
        if (*c.language != 0) {
            ASSERT_TRUE(catalogue.load(QStringLiteral("tsy_") + QString::fromLatin1(c.language), folder));
            QCoreApplication::installTranslator(&catalogue);
        }
        EXPECT_EQ(IO::withReason(QStringLiteral("Save"), c.reason), c.message);
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(FailureReasons, AFileThatCouldNotBeWrittenKeepsTheSystemsReasonBesideItsMessage)
{
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(
        QStringLiteral("tsy_de"), QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources")));
    QCoreApplication::installTranslator(&catalogue);
    const IOException error = IOException::writeFailed(QStringLiteral("/tmp/a.tsy"), systemText(ENOSPC));
    // The catalogue is removed before the exception is read, so the German text has to be complete
    // when writeFailed returns and not be looked up by what(). The reason is kept apart in the
    // system's wording: the message says "Auf dem Gerät ist kein Speicherplatz mehr verfügbar",
    // while reason() still equals the strerror text.
    QCoreApplication::removeTranslator(&catalogue);
    EXPECT_STREQ(error.what(),
        "FEHLER: Die Datei /tmp/a.tsy konnte nicht geschrieben werden (Auf dem Gerät ist kein Speicherplatz mehr "
        "verfügbar).");
    EXPECT_EQ(error.reason(), systemText(ENOSPC));
}

} // namespace
