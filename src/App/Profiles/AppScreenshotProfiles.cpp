/*
 * Opens screenshot profiles from a file or from the profile list and restores the settings and
 * views they hold. Both ways read the recorded views, try to open the media these need and then
 * ask whether that media is open: if so, the whole profile is applied, otherwise only the part
 * without views. Opening a file also adds the shot to the profile list, saves the settings and
 * tells the user about differences, while applying from the list reports to the log alone.
 */
#include "App/Profiles/AppScreenshotProfiles.h"

#include "App/Application/CKalventGraphApp.h"
#include "App/Export/AppExportHost.h"
#include "App/Profiles/AppExportProfileApplyHost.h"
#include "App/Startup/CommandLineOptions.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Dialogs/Export/ProfileApply/ShotMediaLookup.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/Profile.h"
#include "Profiles/SettingsSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AppScreenshotProfiles {

namespace {

// Gives the free functions here a tr() with the context "ExportProfile". Translations are found by
// that context, so renaming it would lose them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ExportProfile)
};

// A profile without a document or a "Views" element gives default Views and no error.
Views shotViews(const Profile& shot)
{
    Views views;
    if (const XmlDocument* document = shot.document())
        if (const XmlElement element = document->root().firstChild("Views"))
            views.readFromElement(element);
    return views;
}

// The shot's settings as a read-only entry of the settings-profile list, once per tag.
void offerInProfileList(const Profile& shot, const Views& views)
{
    SettingsSchemaManager* list = SettingsSchema::publishedManager();
    if (!list)
        return;
    // Opening the same tagged shot again finds its entry and returns before the current name is
    // changed. A shot without a tag cannot be recognised, so it is added each time.
    if (!shot.tag().empty())
        for (const auto& [name, entry] : list->schemas())
            if (entry.tag == shot.tag())
                return;
    SettingsSchema schema(shot);
    schema.readOnly = true;
    QStringList names;
    for (const MediaReference& media : views.media) {
        const QString name = ShotMediaLookup::mediaName(media);
        if (!name.isEmpty())
            names << name;
    }
    if (!names.isEmpty()) {
        const std::string description
            = Texts::tr("Screenshot of %1").arg(names.join(QStringLiteral(", "))).toStdString();
        schema.description = description;
        schema.descriptionText = description;
    }
    std::string name = shot.name().empty() ? Texts::tr("Screenshot").toStdString() : shot.name();
    list->addSchema(name, schema, false);
    list->setCurrentName(name);
    // The selector is filled after the entry has been added and made current, so that it can show
    // both.
    if (AppExportHost* host = AppExportHost::current(); host && host->window())
        host->window()->fillProfileSelector();
}

QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

// Only the text after the last dot counts, in any case: "a.TQSHOT" matches, "a.tqshot.xml" does
// not.
bool isExportProfileFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("tqshot"), Qt::CaseInsensitive) == 0;
}

void showProfileMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    // With a remote name set, the text goes to the log, because a modal box would hold up the
    // program until someone closed it.
    if (!CommandLineOptions::instance().remoteName.isEmpty()) {
        logMessageQString(title + QStringLiteral(": ") + text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

// False means that there is no main window or that the file could not be read. Once the profile is
// loaded the result is true, even if media is missing or applying it fails; such trouble shows up
// in the message and the log.
bool openScreenshotProfile(const QString& path)
{
    AppExportProfileApplyHost host;
    AppExportHost* exports = AppExportHost::current();
    MainWindow* window = exports ? exports->window() : nullptr;
    if (!window || !host.hasMainWindow())
        return false;
    const QString title = Texts::tr("Open Screenshot Profile");

    Profile shot;
    QString error;
    try {
        shot.loadFromFile(path.toStdString());
    } catch (const std::exception& exception) {
        error = errorText(exception);
    } catch (...) {
        error = QStringLiteral("not a readable XML file");
    }
    if (!error.isEmpty()) {
        logErrorQString(QStringLiteral("Could not open the export profile '%1': %2").arg(path, error));
        showProfileMessage(window, QMessageBox::Warning, title,
            Texts::tr("The file %1 could not be opened as a screenshot profile.").arg(QDir::toNativeSeparators(path))
                + QStringLiteral("\n\n") + error);
        return false;
    }

    const Views views = shotViews(shot);
    // The entry is made before anything is applied, so the shot can be chosen from the list even
    // if the steps below fail.
    offerInProfileList(shot, views);

    const QString folder = QFileInfo(path).absolutePath();
    QStringList openFailures;
    QStringList missing;
    ShotMediaLookup::openShotMedia(views.media, folder, false, host, openFailures, missing);
    // The choice below rests on what is open now, not on whether the opening calls reported
    // failures.
    const bool mediaOpen = ShotMediaLookup::isShotMediaOpen(views.media, folder, host);
    ExportProfileReport report;
    try {
        report = mediaOpen
            ? ExportProfileApply::applyExportProfile(shot, folder, ExportProfileApply::AllParts, host)
            : ExportProfileApply::applyExportProfileWithoutViews(shot, host);
    } catch (const std::exception& exception) {
        // A failure while applying does not end the function: its text joins the opening failures
        // and so reaches the user's message further down.
        openFailures << errorText(exception);
        report = ExportProfileReport();
    }
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->saveSettings();
    // The missing media are added before the report is logged, so the log names them even when the
    // message leaves them out.
    report.skipped << missing;
    ExportProfileApply::logExportProfileReport(path, report);

    QStringList shown = openFailures;
    // Without the media only the opening failures are shown; missing files and warnings are then
    // left to the log.
    if (mediaOpen) {
        shown << missing;
        // Skipped views are listed only when no media problem already explains them. The test
        // relies on the applier starting such entries with "View", so the two wordings must stay
        // in step.
        if (openFailures.isEmpty() && missing.isEmpty())
            for (const QString& skipped : report.skipped)
                if (skipped.startsWith(QLatin1String("View")))
                    shown << skipped;
        shown << report.warnings;
    }
    if (!shown.isEmpty())
        showProfileMessage(window, QMessageBox::Information, title,
            Texts::tr("The screenshot profile %1 was applied, but the picture may differ from the one it was saved "
               "with:")
                    .arg(QFileInfo(path).fileName())
                + QStringLiteral("\n\n- ") + shown.join(QStringLiteral("\n- ")));
    return true;
}

// Profiles in the list come without a file, so the media lookup gets an empty folder. No message
// box appears and the settings are not saved here.
void applyExportProfileFromList(const Profile& profile)
{
    AppExportProfileApplyHost host;
    if (!host.hasMainWindow())
        return;
    const QString name = QString::fromStdString(profile.name());
    // The block also covers reading the views and opening the media, so a standard exception from
    // any of these steps ends in the log and not in the caller.
    try {
        const Views views = shotViews(profile);
        QStringList openFailures;
        QStringList missing;
        ShotMediaLookup::openShotMedia(views.media, QString(), true, host, openFailures, missing);
        ExportProfileReport report = ShotMediaLookup::isShotMediaOpen(views.media, QString(), host)
            ? ExportProfileApply::applyExportProfile(profile, QString(), ExportProfileApply::AllParts, host)
            : ExportProfileApply::applyExportProfileWithoutViews(profile, host);
        report.skipped << missing;
        report.warnings << openFailures;
        ExportProfileApply::logExportProfileReport(
            QStringLiteral("'%1' from the profile list").arg(name), report);
    } catch (const std::exception& exception) {
        logErrorQString(
            QStringLiteral("Could not apply the export profile '%1': %2").arg(name, errorText(exception)));
    }
}

} // namespace AppScreenshotProfiles
