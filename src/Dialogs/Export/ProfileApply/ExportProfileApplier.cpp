/*
 * Replays the state recorded in a shot, an XML profile, on the running application through
 * ExportProfileApplyHost, and collects what was applied, skipped or came out different in a
 * report. A full run goes from the outside in: environment and settings while updates are
 * suspended, then the window, then the views, because pane sizes follow from the window and time
 * ranges from the pane sizes. Events are processed between the steps, so views can close on the
 * way and are looked up again before use. A missing main window throws, while a mismatch with the
 * shot only adds a line to the report.
 */
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"

#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ShotMediaLookup.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "Dialogs/Export/Profiles/ExportProfileElements.h"
#include "Profiles/Profile.h"

#include <QCoreApplication>

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <string>

namespace ExportProfileApply {

namespace {

// The order is part of the contract with the host: applyEnvironment passes the position plus one
// to applyLanguage. Inserting or moving a code changes the number of each code behind it.
const char* const languageCodes[] = { "en", "de", "pl", "es", "fr", "zh_CN", "ko", "pt_BR", "ja", "it", "cs", "zh_TW",
    "tr", "ca", "sv" };

constexpr int waitStepMs = 20;
constexpr int waitLimitMs = 5000;

// Gives a null element both when the profile has no document and when the root has no such child,
// so callers need a single isNull test.
XmlElement shotChild(const Profile& shot, const std::string& name)
{
    const XmlDocument* document = shot.document();
    return document ? document->root().firstChild(name) : XmlElement();
}

bool has(const Profile& shot, const char* name) { return !shotChild(shot, name).isNull(); }

// The shortest general form, as "%g" writes it.
QString number(double value) { return QString::number(value, 'g', 6); }

// Numbers the panes from one, and only when there are several: index 1 of 2 panes gives "View 2",
// while a lone pane is just "View".
QString viewLabel(size_t paneCount, size_t index)
{
    return paneCount < 2 ? QStringLiteral("View") : QStringLiteral("View %1").arg(index + 1);
}

void requireWindow(const ExportProfileApplyHost& host)
{
    if (!host.hasMainWindow())
        throw NMException("no window to apply an export profile to");
}

// Compares where the shot was taken with where it is applied, and changes nothing. A field the
// shot left empty is not compared, so incomplete environment data gives no false notes.
void addNotes(const Profile& shot, const ExportProfileApplyHost& host, ExportProfileReport& report)
{
    const XmlElement element = shotChild(shot, "Environment");
    if (element.isNull())
        return;
    ExportEnvironmentElement environment;
    environment.readFromElement(element);
    const QString app = host.applicationName();
    if (!environment.app.isEmpty() && environment.app != app)
        report.notes << QStringLiteral("taken with %1, applied in %2: what this edition lacks is skipped")
                            .arg(environment.app, app);
    const QString version = host.applicationVersion();
    if (!environment.version.isEmpty() && environment.version != version)
        report.notes << QStringLiteral("taken with version %1, this is %2").arg(environment.version, version);
    const QString platform = host.platformName();
    if (!environment.platform.isEmpty() && environment.platform != platform)
        report.notes << QStringLiteral("taken on %1, this is %2").arg(environment.platform, platform);
}

// Expects the Environment element to exist; applyExportProfile checks that first. The part is
// reported as applied even if everything already matched or the language was refused.
void applyEnvironment(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report)
{
    ExportEnvironmentElement environment;
    environment.readFromElement(shotChild(shot, "Environment"));
    if (!environment.language.isEmpty() && environment.language != host.languageCode()) {
        const auto* begin = std::begin(languageCodes);
        const auto* end = std::end(languageCodes);
        const auto* found = std::find_if(
            begin, end, [&](const char* code) { return environment.language == QLatin1String(code); });
        if (found == end)
            report.warnings << QStringLiteral("the shot's UI language \"%1\" is not one this build offers")
                                   .arg(environment.language);
        else
            host.applyLanguage(int(found - begin) + 1);
    }
    // Any other theme text, including none, leaves the current appearance alone.
    if (environment.theme == QLatin1String("dark") || environment.theme == QLatin1String("light")) {
        const bool dark = environment.theme == QLatin1String("dark");
        if (host.isDarkAppearance() != dark)
            host.setDarkAppearance(dark);
    }
    const double scale = host.uiScaleFactor();
    // The scale is only compared, never set. A recorded 0 counts as not recorded, and differences
    // up to 0.01 are ignored: 1.25 against 1.0 warns, 1.255 against 1.25 does not.
    if (environment.uiScaleFactor > 0.0 && std::fabs(environment.uiScaleFactor - scale) > 0.01)
        report.warnings << QStringLiteral(
            "the UI scale factor is %1, %2 in the shot: only the launcher can set it (QT_SCALE_FACTOR)")
                               .arg(number(scale), number(environment.uiScaleFactor));
    report.applied << QStringLiteral("Environment");
}

void applyWindow(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report)
{
    // The auxiliary windows come first and do not depend on the Window element, so a shot without
    // a usable window size still gets them.
    applyAuxWindowLayout(shot, host, report);
    const XmlElement element = shotChild(shot, "Window");
    if (element.isNull())
        return;
    ExportWindowElement window;
    window.readFromElement(element);
    if (window.captureWidth <= 0 || window.captureHeight <= 0)
        return;
    if (window.fullScreen) {
        host.showFullScreen();
    } else if (window.maximized) {
        host.showMaximized();
    } else {
        // A full-screen or maximized window has to return to its normal state before a frame size
        // is set, and the wait gives that change time to happen.
        if (host.isFullScreen() || host.isMaximized()) {
            host.showNormal();
            host.waitWithEvents(100);
        }
        host.setWindowFrameSize(QSize(window.captureWidth, window.captureHeight));
    }
    // Lets the resize arrive before the frame is measured below; reading it at once could still
    // give the old size and a wrong warning.
    host.waitWithEvents(100);
    report.applied << QStringLiteral("Window");
    const QSize measured = host.windowFrameSize();
    if (measured.width() != window.captureWidth || measured.height() != window.captureHeight)
        report.warnings << QStringLiteral("the window's capture area is %1 x %2, %3 x %4 in the shot (%5)")
                               .arg(measured.width())
                               .arg(measured.height())
                               .arg(window.captureWidth)
                               .arg(window.captureHeight)
                               .arg(window.maximized || window.fullScreen
                                       ? QStringLiteral("maximized on a screen of another size")
                                       : QStringLiteral("does the screen have room for it?"));
    const double ratio = host.devicePixelRatio();
    if (std::fabs(ratio - window.devicePixelRatio) > 0.01)
        report.warnings << QStringLiteral("the device pixel ratio is %1, %2 in the shot")
                               .arg(number(ratio), number(window.devicePixelRatio));
}

// Polls ready every 20 ms for at most 5 s; false when it gave up.
template <class Ready> bool waitUntil(ExportProfileApplyHost& host, Ready ready)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds costs no wait. Events
    // run during each step, which is how the condition can become true, but also how views can
    // disappear while a caller waits.
    while (!ready()) {
        if (clock.elapsed() >= waitLimitMs)
            return false;
        host.waitWithEvents(waitStepMs);
    }
    return true;
}

// Works in three passes: match each pane to an open view, lay out the matched views and wait for
// their sizes, then apply each pane's recorded state. There must be at least one pane, which the
// caller checks, because the clamp of the active pane needs an upper bound of 0 or more.
void applyViews(const Views& views, const QString& folder, ExportProfileApplyHost& host, ExportProfileReport& report)
{
    const size_t n = views.panes.size();
    const int active = std::clamp<int>(views.activePane, 0, int(n) - 1);
    // Holds the view id for each pane, with -1 for a pane without a match; the later passes skip
    // those.
    std::vector<int> matched(n, -1);

    for (size_t i = 0; i < n; ++i)
        if (!views.findMedia(views.panes[i].media))
            report.skipped << viewLabel(n, i) + QStringLiteral(": the shot has no <Media> for it");

    // Read before any view is created, so newly made views cannot affect which one counts as
    // active.
    const int activeView = host.activeView();
    for (const MediaReference& media : views.media) {
        std::vector<size_t> panes;
        for (size_t i = 0; i < n; ++i)
            if (views.panes[i].media == media.id)
                panes.push_back(i);
        if (panes.empty())
            continue;
        // Panes showing the same media are ordered by their recorded view index, so they pair up
        // with the sorted open views in a repeatable way. Equal indexes keep the pane order.
        std::stable_sort(panes.begin(), panes.end(),
            [&](size_t a, size_t b) { return views.panes[a].viewIndex < views.panes[b].viewIndex; });
        // Media of this kind had no file, so there is nothing to look for among the open views.
        if (media.kind == MediaReference::Session) {
            for (size_t i : panes)
                report.skipped << viewLabel(n, i)
                        + QStringLiteral(": the shot was taken of a session without a file (") + media.reason
                        + QStringLiteral(")");
            continue;
        }
        const std::string resolved = ShotMediaLookup::resolveMediaPath(media, folder.toStdString(), host);
        std::vector<int> open = ShotMediaLookup::viewsShowing(media, resolved, host);
        std::sort(open.begin(), open.end());
        // With a single pane for this media, the active view is preferred if it shows it. Open
        // views 4, 7, 9 with 7 active become 7, 4, 9, and the pane takes 7. With several panes the
        // ascending id order stays.
        if (panes.size() == 1) {
            const auto found = std::find(open.begin(), open.end(), activeView);
            if (found != open.end())
                std::rotate(open.begin(), found, found + 1);
        }
        if (open.empty()) {
            for (size_t i : panes)
                report.skipped << QStringLiteral("%1: the shot's media %2 is not open")
                                      .arg(viewLabel(n, i), ShotMediaLookup::mediaName(media));
            continue;
        }
        // Existing views are used up before new ones are made. With three panes and open views 4
        // and 7, the first two panes take 4 and 7, and the third gets a new view of 4.
        for (size_t k = 0; k < panes.size(); ++k) {
            if (k < open.size()) {
                matched[panes[k]] = open[k];
                continue;
            }
            const int made = host.newViewOf(open.front());
            if (made < 0)
                report.skipped << viewLabel(n, panes[k])
                        + QStringLiteral(": another view of a file the shot shows twice could not be made");
            else
                matched[panes[k]] = made;
        }
        if (!media.reproducible)
            report.warnings << QStringLiteral("the shot's media was not reproducible when it was taken: ")
                    + media.reason;
    }

    // Closes the gaps left by unmatched panes and moves the active index along. Matches 5, -1, 8
    // with pane 2 active give the layout 5, 8 and active index 1. If the active pane itself has no
    // match, the first remaining pane becomes active.
    std::vector<int> layout;
    int layoutActive = 0;
    for (size_t i = 0; i < n; ++i) {
        if (matched[i] < 0)
            continue;
        if (int(i) == active)
            layoutActive = int(layout.size());
        layout.push_back(matched[i]);
        if (views.panes[i].tabs > 1)
            report.warnings << QStringLiteral(
                "the shot's pane %1 had %2 tabs: only its visible one is recreated, so its tab bar differs")
                                   .arg(i + 1)
                                   .arg(views.panes[i].tabs);
    }
    if (layout.empty())
        return;
    if (matched[size_t(active)] < 0)
        layoutActive = 0;

    host.setPaneLayout(views.tiling, layout, layoutActive);
    const int others = host.openViewCount() - int(layout.size());
    if (others > 0)
        report.warnings << QStringLiteral("%1 other open view(s) stay as tabs in the first pane").arg(others);
    host.activateView(layout[size_t(layoutActive)]);
    host.requestUpdate(3);
    host.processEvents();

    // After the first timeout the remaining waits are skipped, so a view that never gets a layout
    // costs about five seconds once and not again for each view after it. A view that no longer
    // exists counts as ready, or its wait could never succeed.
    bool waited = true;
    for (int view : layout) {
        if (waited)
            waited = waitUntil(host, [&] { return !host.viewExists(view) || host.viewLaidOut(view); });
        host.processEvents();
    }
    if (waited)
        waited = waitUntil(host, [&] { return !host.panesBusy(); });
    if (!waited)
        report.warnings << QStringLiteral(
            "the views had no layout at their panes' sizes yet: their time ranges may be fitted again when they "
            "get one");
    host.processEvents();

    // Recorded ranges are applied only now, after the panes had the chance to reach their sizes,
    // because a later layout may fit the ranges again.
    for (size_t i = 0; i < n; ++i) {
        const int view = matched[i];
        if (view < 0)
            continue;
        if (!host.viewExists(view)) {
            report.skipped << viewLabel(n, i) + QStringLiteral(": the file was closed meanwhile");
            continue;
        }
        const ShotViewState& state = views.panes[i].view;
        const double length = host.documentLengthSec(view);
        // A recorded length of 0 is not compared, and a difference of up to one millisecond is
        // tolerated. The state is applied even when the lengths differ.
        if (state.lengthSec > 0.0 && std::fabs(state.lengthSec - length) > 0.001)
            report.warnings << QStringLiteral("%1: the file is %2 s long, %3 s in the shot: edited since?")
                                   .arg(viewLabel(n, i))
                                   .arg(length, 0, 'f', 3)
                                   .arg(state.lengthSec, 0, 'f', 3);
        host.applyViewState(view, state);
        // Only the recorded value is known here; the actual one is filled in below, once the views
        // have been updated.
        ExportProfileReport::ViewApplied entry;
        entry.pane = int32_t(i);
        entry.session = view;
        entry.recorded = state.framesPerPixel;
        report.views.push_back(entry);
    }

    host.applyViewOptions(views.visibleMarkerTypes, views.activeAnalysisTab);
    host.updateViews();
    host.processEvents();

    if (report.views.empty())
        return;
    report.applied << QStringLiteral("Views");
    // Reads the resolution back after the update instead of assuming the request was met. A view
    // closed during event processing is passed over, and a recorded 0 means there is nothing to
    // compare.
    for (ExportProfileReport::ViewApplied& entry : report.views) {
        if (!host.viewExists(entry.session))
            continue;
        entry.actual = host.spectrogramFramesPerPixel(entry.session);
        if (entry.recorded > 0 && entry.recorded != entry.actual)
            report.warnings << QStringLiteral(
                "%1: the spectrogram shows %2 frames per pixel, %3 in the shot: the picture will not be "
                "pixel-identical")
                                   .arg(viewLabel(n, size_t(entry.pane)))
                                   .arg(entry.actual)
                                   .arg(entry.recorded);
    }
}

} // namespace

// The order is significant: partBit turns a name's position into its bit, so a new name belongs at
// the end.
const QStringList& partNames()
{
    static const QStringList names { QStringLiteral("environment"), QStringLiteral("presentation"),
        QStringLiteral("window"), QStringLiteral("session") };
    return names;
}

// Shifts 1 by the position: "environment" gives 1 and "window" gives 4, so both together are 5. An
// unknown name gives 0, which adds nothing to a mask.
int partBit(const QString& name)
{
    const int index = int(partNames().indexOf(name));
    return index < 0 ? 0 : 1 << index;
}

bool holdsShotElements(const Profile& profile)
{
    return has(profile, "Views") || has(profile, "Window") || has(profile, "Environment");
}

// The contents decide first, whatever the category says. Otherwise the category is accepted in
// English or in the current UI language, so a profile saved under a translated name is found only
// while that language, or English, matches it.
bool isExportProfile(const Profile& profile)
{
    if (holdsShotElements(profile))
        return true;
    const QString category = QString::fromStdString(profile.category());
    return category == QLatin1String("Export Profile")
        || category == QCoreApplication::translate("ExportProfile", "Export Profile");
}

// Without a Views element there is no media to reproduce, so the answer is true and the reason is
// left as the caller passed it.
bool isShotMediaReproducible(const Profile& shot, QString& reason)
{
    const XmlElement element = shotChild(shot, "Views");
    if (element.isNull())
        return true;
    Views views;
    views.readFromElement(element);
    return views.mediaReproducible(&reason);
}

// On false the part has not been touched and keeps its current state, so callers can tell a
// missing element from one that was read.
bool readProfilePart(const Profile& shot, LoadableFromXML& part)
{
    const XmlElement element = shotChild(shot, part.elementName());
    if (element.isNull())
        return false;
    part.readFromElement(element);
    return true;
}

void applyAuxWindowLayout(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report)
{
    if (!readProfilePart(shot, host.auxWindowLayoutPart()))
        return;
    report.applied << QStringLiteral("AuxWindowLayout");
    host.processEvents();
}

// Works on a copy because the host's objects are registered with the profile and an element is
// removed from it; the caller's shot stays as it was. The report is then built from the shot's own
// children.
void applyPresentationParts(const Profile& shot, ExportProfileApplyHost& host, ExportProfileReport& report)
{
    Profile copy(shot, true);
    host.registerPresentationParts(copy);
    // The auxiliary window layout is taken out here because applyAuxWindowLayout handles it
    // separately, after updates have been resumed.
    copy.removeElement(host.auxWindowLayoutPart().elementName());
    copy.applyProfileToObjects(true);
    const XmlDocument* document = shot.document();
    if (document)
        for (const XmlElement& child : document->root().children()) {
            const std::string name = child.name();
            // These elements have their own steps, which report them, so listing them here would
            // show them twice or as unsupported.
            if (name == "Views" || name == "Window" || name == "Environment" || name == "AuxWindowLayout")
                continue;
            if (copy.isRegistered(name))
                report.applied << QString::fromStdString(name);
            else
                report.skipped << QString::fromStdString(name)
                        + QStringLiteral(
                            ": nothing in this build takes it (an edition without the feature, or a newer build's "
                            "element)");
        }
    host.presentationApplied(has(shot, "ToolbarSchemaTable"));
}

// The parts argument is a mask of part bits. A part left out is noted as skipped, for the
// environment, window and views only if the shot holds the matching element. The folder is passed
// on for resolving the paths of the shot's media.
ExportProfileReport applyExportProfile(const Profile& shot, const QString& folder, int parts, ExportProfileApplyHost& host)
{
    requireWindow(host);
    ExportProfileReport report;
    addNotes(shot, host, report);

    host.setUpdatesSuspended(true);
    try {
        if (parts & Environment) {
            if (has(shot, "Environment"))
                applyEnvironment(shot, host, report);
        } else if (has(shot, "Environment")) {
            report.skipped << QStringLiteral("Environment: not asked for");
        }
        if (parts & Presentation)
            applyPresentationParts(shot, host, report);
        else
            report.skipped << QStringLiteral("the settings: not asked for");
    } catch (...) {
        host.setUpdatesSuspended(false);
        throw;
    }
    host.setUpdatesSuspended(false);
    host.processEvents();

    // This part covers two elements, since applyWindow also restores the auxiliary windows; that
    // is why either one leads to the skipped line.
    if (parts & Window)
        applyWindow(shot, host, report);
    else if (has(shot, "Window") || has(shot, "AuxWindowLayout"))
        report.skipped << QStringLiteral("Window, AuxWindowLayout: not asked for");

    const XmlElement viewsElement = shotChild(shot, "Views");
    if (!(parts & Session)) {
        if (!viewsElement.isNull())
            report.skipped << QStringLiteral("Views: not asked for");
    } else if (!viewsElement.isNull()) {
        Views views;
        views.readFromElement(viewsElement);
        // Keeps applyViews from being called with no panes, which it cannot handle.
        if (!views.panes.empty()) {
            if (!host.hasOpenDocument())
                report.skipped << QStringLiteral("Views: no file is open");
            else
                applyViews(views, folder, host, report);
        }
    }
    host.updateViews();
    return report;
}

// For a shot whose media is not open: takes over the settings, the auxiliary windows and the view
// options that belong to no particular file. Window size, language, theme and time ranges stay as
// they are and are reported as skipped if the shot has them.
ExportProfileReport applyExportProfileWithoutViews(const Profile& shot, ExportProfileApplyHost& host)
{
    requireWindow(host);
    ExportProfileReport report;
    host.setUpdatesSuspended(true);
    try {
        applyPresentationParts(shot, host, report);
    } catch (...) {
        host.setUpdatesSuspended(false);
        throw;
    }
    host.setUpdatesSuspended(false);
    host.processEvents();
    applyAuxWindowLayout(shot, host, report);
    const XmlElement viewsElement = shotChild(shot, "Views");
    if (!viewsElement.isNull()) {
        Views views;
        views.readFromElement(viewsElement);
        host.applyViewOptions(views.visibleMarkerTypes, views.activeAnalysisTab);
        report.applied << QStringLiteral("Views: the marker filter and the Statistics tab");
        report.skipped << QStringLiteral(
            "Views: no open file is the shot's media, so its ranges, framing and split stay with that file");
    }
    if (has(shot, "Window"))
        report.skipped << QStringLiteral("Window: the size belongs to the picture");
    if (has(shot, "Environment"))
        report.skipped << QStringLiteral("Environment: the UI language and the theme are the user's");
    host.updateViews();
    return report;
}

// Writes the whole report as one log message with a line for each list that has entries; empty
// lists are left out, so a report without entries logs just the title.
void logExportProfileReport(const QString& label, const ExportProfileReport& report)
{
    QString text = QStringLiteral("Export profile applied: %1").arg(label);
    const std::pair<const char*, const QStringList*> lists[] = { { "applied", &report.applied },
        { "skipped", &report.skipped }, { "warnings", &report.warnings }, { "notes", &report.notes } };
    for (const auto& [key, list] : lists)
        if (!list->isEmpty())
            text += QStringLiteral("\n  %1: %2").arg(QLatin1String(key), list->join(QStringLiteral("; ")));
    logMessageQString(text);
}

} // namespace ExportProfileApply
