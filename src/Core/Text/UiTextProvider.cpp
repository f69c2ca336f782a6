/*
 * Keeps one process-wide provider pointer and forwards text requests to it, with fall-back results
 * while it is null.
 */
#include "Core/Text/UiTextProvider.h"

#include "Core/Installation/InstallationPoint.h"

namespace {

UiTextProvider* s_provider = nullptr;
const InstallationPoint installationPoint("UiTextProvider", [] { return s_provider != nullptr; });

} // namespace

UiTextProvider::~UiTextProvider() = default;

// Replaces any earlier provider. The object must stay alive until it is replaced or uninstalled,
// since later requests go straight through the pointer.
void UiTextProvider::install(UiTextProvider* provider)
{
    s_provider = provider;
}

UiTextProvider* UiTextProvider::installed()
{
    return s_provider;
}

QString UiTextProvider::text(int id)
{
    return s_provider ? s_provider->getString(id) : QString();
}

std::string UiTextProvider::translateContent(const std::string& text)
{
    return s_provider ? s_provider->translateContentName(text) : text;
}
