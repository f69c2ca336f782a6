// The language and appearance methods of the user-interface set.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QJsonArray>

namespace {

// The language codes by language number.
const QStringList& languageCodes()
{
    // The position is the language number given to applyLanguage, so "system" is 0 and "de" is 2.
    // Inserting or reordering codes would make languageSet switch to the wrong language.
    static const QStringList codes { QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("de"),
        QStringLiteral("pl"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("zh"),
        QStringLiteral("ko"), QStringLiteral("pt"), QStringLiteral("ja"), QStringLiteral("it"),
        QStringLiteral("cs"), QStringLiteral("zh_tw"), QStringLiteral("tr"), QStringLiteral("ca"),
        QStringLiteral("sv") };
    return codes;
}

// A number outside the list gives an empty string, which languageSet then returns as "previous".
QString codeOfLanguage(int number)
{
    return number >= 0 && number < languageCodes().size() ? languageCodes()[number] : QString();
}

// The appearance names in table order, with their option values.
const QStringList& themeNames()
{
    // The position is not the option value: "light" is first here but stored as 1. Convert with
    // themeValue, not with an index.
    static const QStringList names { QStringLiteral("light"), QStringLiteral("dark"),
        QStringLiteral("system") };
    return names;
}

// Any name but "light" and "dark" gives 0, the value for "system", so a caller must check the name
// against themeNames() first.
int themeValue(const QString& name)
{
    if (name == QLatin1String("light"))
        return 1;
    if (name == QLatin1String("dark"))
        return 2;
    return 0;
}

// The inverse of themeValue. A stored value outside 0 to 2 gives an empty name instead of passing
// for one of the three.
QString themeName(int value)
{
    switch (value) {
    case 0:
        return QStringLiteral("system");
    case 1:
        return QStringLiteral("light");
    case 2:
        return QStringLiteral("dark");
    default:
        return QString();
    }
}

} // namespace

void RemoteGuiCommands::registerLanguage(JsonRpcDispatcher& dispatcher)
{
    using D = JsonRpcDispatcher;
    dispatcher.addMethod(QStringLiteral("language.list"),
        QStringLiteral("The UI languages the app offers, by 2-letter code, and which one is current."),
        [this](const QJsonObject& params) { return languageList(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("language.set"),
        QStringLiteral("Switches the UI language (retranslates menus, dialogs and the Settings sheet). Not "
                       "persisted until "
                       "the app exits with it, so scripts should restore \"previous\" before app.quit."),
        D::objectSchema(
            QJsonObject { { QStringLiteral("code"),
                D::enumParamSchema(languageCodes(),
                    QStringLiteral("2-letter code from language.list, or \"system\" for the machine's "
                                   "locale.")) } },
            { QStringLiteral("code") }),
        {}, [this](const QJsonObject& params) { return languageSet(params); } });
    dispatcher.addMethod(QStringLiteral("appearance.get"),
        QStringLiteral(
            "The Appearance preference (\"light\", \"dark\" or \"system\") and whether the app is drawn "
            "dark now (isDark)."),
        [this](const QJsonObject& params) { return appearanceGet(params); });
    dispatcher.addMethod(D::Method { QStringLiteral("appearance.set"),
        QStringLiteral("Sets the Appearance preference as the Settings sheet does: the palette, the icons "
                       "and the views' "
                       "theme colours switch. Persisted when the app exits, so scripts should restore "
                       "\"previous\" before "
                       "app.quit. Returns appearance.get plus previous."),
        D::objectSchema(QJsonObject { { QStringLiteral("theme"),
                            D::enumParamSchema(
                                themeNames(), QStringLiteral("light, dark, or system to follow the OS.")) } },
            { QStringLiteral("theme") }),
        {}, [this](const QJsonObject& params) { return appearanceSet(params); } });
}

// The row whose index equals the chosen number is the current one; if the interface reports a
// number outside the list, no row is marked.
QJsonValue RemoteGuiCommands::languageList(const QJsonObject&) const
{
    const int chosen = m_ui.chosenLanguage();
    QJsonArray list;
    for (int number = 0; number < languageCodes().size(); ++number)
        list.append(QJsonObject { { QStringLiteral("code"), languageCodes()[number] },
            { QStringLiteral("displayName"), m_ui.languageName(number) },
            { QStringLiteral("current"), number == chosen } });
    return list;
}

QJsonValue RemoteGuiCommands::languageSet(const QJsonObject& params)
{
    // Lower-cased to match the list, so "ZH_TW" is found as "zh_tw" and gives language number 12.
    const QString code = JsonRpcDispatcher::requireString(params, QStringLiteral("code")).toLower();
    const int number = static_cast<int>(languageCodes().indexOf(code));
    if (number < 0)
        throw RemoteError(-32602, QStringLiteral("unknown language code: %1 (see language.list)").arg(code),
            QJsonObject { { QStringLiteral("code"), code } });
    // Must be read before applyLanguage changes the choice, since scripts use it to switch back.
    const QString previous = codeOfLanguage(m_ui.chosenLanguage());
    m_ui.applyLanguage(number);
    // Lets the events posted by the switch run before the reply is built.
    flushEvents();
    // "code" repeats the request, while "locale" is asked of the interface after the switch.
    return QJsonObject { { QStringLiteral("code"), code }, { QStringLiteral("previous"), previous },
        { QStringLiteral("locale"), m_ui.languageCode() } };
}

// "theme" is the stored preference and "isDark" is how the app is drawn now; with "system" the
// preference alone doesn't tell which.
QJsonValue RemoteGuiCommands::appearanceGet(const QJsonObject&) const
{
    return QJsonObject { { QStringLiteral("theme"),
                             themeName(Options::KalventGraphOptions::global().iconTheme) },
        { QStringLiteral("isDark"), isDarkAppearance() } };
}

// An unknown theme is refused before the option is touched. With light stored as 1, a call for
// "dark" stores 2, applies it and answers "previous" as "light".
QJsonValue RemoteGuiCommands::appearanceSet(const QJsonObject& params)
{
    const QString theme = JsonRpcDispatcher::requireString(params, QStringLiteral("theme")).toLower();
    if (!themeNames().contains(theme))
        throw RemoteError(-32602,
            QStringLiteral("unknown theme: %1 (%2)").arg(theme, themeNames().join(QStringLiteral(", "))),
            QJsonObject { { QStringLiteral("theme"), theme } });
    // A reference to the global option, so the name for "previous" has to be taken before the
    // assignment below.
    int& option = Options::KalventGraphOptions::global().iconTheme;
    const QString previous = themeName(option);
    const int value = themeValue(theme);
    // Asking for the theme already set skips the work of restyling but still gets a full reply.
    if (value != option) {
        // Stored before the two apply calls, which take no argument and so aren't told the new
        // value.
        option = value;
        applyColorSchemeSetting();
        applyAppearanceChange();
    }
    flushEvents();
    // Built after the flush, so "isDark" shows the state after the change. appearanceGet ignores
    // the parameters passed on.
    QJsonObject result = appearanceGet(params).toObject();
    result.insert(QStringLiteral("previous"), previous);
    return result;
}
