/*
 * Checks that warnings raised while a HeldWarnings is the installed presenter are kept and handed
 * on later. The tests raise warnings, release them into a recording presenter and compare the
 * recorded strings. In the first test the translator and the string table appear only between
 * raising and releasing, so the expected German text shows that the translation happens at
 * release.
 */
#include "App/Startup/HeldWarnings.h"

#include "Core/Log/Logger.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Joins title and text into one string, so that order, number and wording are checked by comparing
// a single vector.
struct ShownWarnings : WarningPresenter {
    void presentWarning(const QString& title, const QString& text) override
    {
        shown.push_back((title + QStringLiteral(": ") + text).toStdString());
    }
    std::vector<std::string> shown;
};

const QString tooOld = QStringLiteral(
    "The file tsyMetaData.db is from an old version of this software and is incompatible with this version.");

// Warnings raised before the string table and the translations exist show later, in the order
// raised and once each; a text of the string table shows in the language chosen meanwhile.
TEST(HeldWarnings, ShowsWhatCameBeforeTheWindowInTheLanguageChosenSince)
{
    HeldWarnings held;
    WarningPresenter::install(&held);
    showWarning(tooOld, true);
    showWarning(QStringLiteral("Not a text of the table."), true);
    // The installed pointer refers to a local object, so it is cleared first; release works on the
    // object itself and needs no installation.
    WarningPresenter::install(nullptr);

    QTranslator german;
    ASSERT_TRUE(
        german.load(QStringLiteral("tsy_de"), QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources")));
    QCoreApplication::installTranslator(&german);
    auto table = std::make_unique<StringTableQt>();
    ShownWarnings presenter;
    held.release(presenter);
    // The second release must add nothing: the expected vector still has two entries.
    held.release(presenter);
    table.reset();
    QCoreApplication::removeTranslator(&german);

    const std::string title = QCoreApplication::applicationName().toStdString();
    EXPECT_EQ(presenter.shown,
        (std::vector<std::string> {
            title + ": Die Datei tsyMetaData.db stammt aus einer alten Version dieser Software und passt nicht zu dieser "
                    "Version.",
            title + ": Not a text of the table." }));
}

TEST(HeldWarnings, WithoutAStringTableTheTextIsShownAsRaised)
{
    HeldWarnings held;
    // Called directly, so the title is the one given here and not the application's name.
    held.presentWarning(QStringLiteral("Title"), tooOld);
    ShownWarnings presenter;
    held.release(presenter);
    EXPECT_EQ(presenter.shown, std::vector<std::string> { "Title: " + tooOld.toStdString() });
}

} // namespace
