#include "Platform/ThemeIcons/SymbolIcon.h"

#include <QHash>

QIcon symbolIcon(const QString& symbolName)
{
    static const QHash<QString, QString> themeNames = {
        { QStringLiteral("plus"), QStringLiteral("list-add") },
        { QStringLiteral("minus"), QStringLiteral("list-remove") },
        { QStringLiteral("chevron.up"), QStringLiteral("go-up") },
        { QStringLiteral("chevron.down"), QStringLiteral("go-down") },
    };
    const QString name = themeNames.value(symbolName);
    return name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
}
