/*
 * Hands out icons whose engines choose the light or dark image when they draw, and repaints the
 * user interface when the system colours change. The option decides the appearance first and the
 * system scheme only after it. Strip icons are cached per tile and cell, while standalone ones are
 * made anew. The watcher is connected lazily, from the calls that make tiles and standalone icons.
 */
#include "Widgets/Icons/ThemedIcons.h"

#include "Core/Listeners/CustomUIListenerList.h"
#include "Platform/Appearance/SystemColorScheme.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIconEngine.h"
#include "Widgets/Icons/ThemedStandaloneIconEngine.h"

#include <QApplication>
#include <QPixmapCache>
#include <QPointer>
#include <QWidget>

#include <map>
#include <set>
#include <utility>

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares an external function and
// cannot be used inside a namespace.
static void initWidgetsIconResources()
{
    Q_INIT_RESOURCE(WidgetsIcons);
}

namespace {

// Cells drawn in their own colours, which are not masks; keyed by file name.
bool isColourCell(const QString& fileName, int cell)
{
    static const std::map<QString, std::set<int>> s_colourCells = {
        { QStringLiteral("hiresEdit@2x.png"), { 6 } },
        { QStringLiteral("hiresMarkersWide@2x.png"), { 0, 1, 2, 3 } },
        { QStringLiteral("hiresMarkerTypeFilter@2x.png"), { 0, 1, 2 } },
        { QStringLiteral("hiresTransportVideo@2x.png"), { 3, 5 } },
        { QStringLiteral("hiresTransportVowelChart@2x.png"), { 7 } },
    };
    const auto found = s_colourCells.find(fileName);
    return found != s_colourCells.end() && found->second.count(cell) > 0;
}

} // namespace

void ensureIconResources()
{
    // The static initialiser runs the registration on the first call only, so callers may ask
    // before every access.
    static const bool s_registered = (initWidgetsIconResources(), true);
    (void)s_registered;
}

QIcon getThemedIcon(IconTile* tile, int cell)
{
    if (!tile || cell < 0)
        return QIcon();
    // The range is checked on the light file's header: a strip is decoded only when one of its
    // cells is first drawn, in the variant of the appearance of that moment.
    if (cell >= tile->cellCount())
        return QIcon();
    // Keyed by the record's address, which works because getIconTile keeps its records for the
    // whole run.
    static std::map<std::pair<IconTile*, int>, QIcon> s_cache;
    const auto key = std::make_pair(tile, cell);
    const auto found = s_cache.find(key);
    if (found != s_cache.end())
        return found->second;
    QIcon icon(new ThemedIconEngine(tile, cell));
    // A mask lets the platform recolour the shape, which would lose the colours of the listed
    // cells. The flag is set before caching because QIcon detaches when it changes, so setting it
    // later would not reach the cached copy.
    if (!isColourCell(tile->fileName, cell))
        icon.setIsMask(true);
    s_cache.emplace(key, icon);
    return icon;
}

QIcon createStandaloneThemedIcon(const QString& fileName)
{
    connectColorSchemeWatcher();
    ensureIconResources();
    return QIcon(new ThemedStandaloneIconEngine(fileName));
}

bool isDarkAppearance()
{
    const int theme = Options::KalventGraphOptions::global().iconTheme;
    if (theme == 1)
        return false;
    if (theme == 2)
        return true;
    // Any other option value follows the system; without a scheme object the appearance counts as
    // light.
    SystemColorScheme* scheme = SystemColorScheme::instance();
    return scheme && scheme->colorScheme() == ColorScheme::Dark;
}

void applyColorSchemeSetting()
{
    SystemColorScheme* scheme = SystemColorScheme::instance();
    if (!scheme)
        return;
    const int theme = Options::KalventGraphOptions::global().iconTheme;
    scheme->setColorScheme(theme == 1 ? ColorScheme::Light : theme == 2 ? ColorScheme::Dark : ColorScheme::Unknown);
}

void applyAppearanceChange()
{
    CustomUIListenerList::notifyCurrent();
    // Pixmaps cached for the old appearance must go before the repaints requested below are
    // carried out.
    QPixmapCache::clear();
    for (QWidget* widget : QApplication::allWidgets())
        widget->update();
}

void connectColorSchemeWatcher()
{
    // One connection per scheme object; the application has one for the run.
    static QPointer<SystemColorScheme> s_connectedTo;
    // Returns without recording anything, so a later call, once the application object exists, can
    // still connect.
    if (!QCoreApplication::instance())
        return;
    SystemColorScheme* scheme = SystemColorScheme::instance();
    // The guarded pointer turns null when its scheme is destroyed, so a new scheme is connected
    // even if it lands at the same address.
    if (!scheme || scheme == s_connectedTo)
        return;
    QObject::connect(scheme, &SystemColorScheme::colorSchemeChanged, QCoreApplication::instance(),
        [] { applyAppearanceChange(); }, Qt::QueuedConnection);
    s_connectedTo = scheme;
}
