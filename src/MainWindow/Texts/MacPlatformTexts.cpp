/*
 * Looks up macOS wording through the one installed object. The setters for actions and menus share
 * a single lookup, and an empty result makes them leave the widget with the text it already has.
 */
#include "MainWindow/Texts/MacPlatformTexts.h"

#include "Core/Installation/InstallationPoint.h"

#include <QAction>
#include <QMenu>

namespace {

MacPlatformTexts* s_installed = nullptr;
const InstallationPoint installationPoint("MacPlatformTexts", [] { return s_installed != nullptr; });

} // namespace

MacPlatformTexts* MacPlatformTexts::installed()
{
    return s_installed;
}

void MacPlatformTexts::install(MacPlatformTexts* texts)
{
    s_installed = texts;
}

bool isMacOS()
{
    return s_installed && s_installed->isMacOS();
}

QString translateMacText(const char* context, const char* sourceText)
{
    if (!s_installed)
        return {};
    // English never asks the catalogue, because the source text is already the wording; a missing
    // entry therefore cannot leave an English label unset.
    if (s_installed->languageCode() == QLatin1String("en"))
        return QString::fromUtf8(sourceText);
    return s_installed->translate(context, sourceText);
}

void setMacActionText(QAction* action, const char* context, const char* sourceText)
{
    if (!action)
        return;
    const QString text = translateMacText(context, sourceText);
    if (!text.isEmpty())
        action->setText(text);
}

void setMacMenuTitle(QMenu* menu, const char* context, const char* sourceText)
{
    if (!menu)
        return;
    const QString title = translateMacText(context, sourceText);
    if (!title.isEmpty())
        menu->setTitle(title);
}
