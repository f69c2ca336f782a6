#pragma once

#include "Profiles/ActionID.h"
#include "Profiles/HotkeySchema.h"
#include "Profiles/MainWindowTexts.h"
#include "Profiles/SettingsSchema.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>

// Labels for the hotkey rows while no main window exists: "Cmd<n>" for command n, "Menu<m>"
// for menu m; headings have no action.
class MainWindowTextsDouble : public MainWindowTexts {
public:
    MainWindowTextsDouble() { setRegistered(this); }
    ~MainWindowTextsDouble() override { setRegistered(nullptr); }
    QString actionText(int command) const override
    {
        return command == ActionID::NoCommand ? QString() : QStringLiteral("Cmd%1").arg(command);
    }
    QString menuTitle(int menu) const override { return QStringLiteral("Menu%1").arg(menu); }
};

// The published settings-profile list, with the given profile names, while it lives.
class PublishedProfiles {
public:
    explicit PublishedProfiles(std::initializer_list<std::string> names = {})
    {
        for (std::string name : names)
            list.addSchema(name, SettingsSchema(), false);
        SettingsSchema::publishManager(&list);
    }
    ~PublishedProfiles() { SettingsSchema::publishManager(nullptr); }
    SettingsSchemaManager list;
};

// (entry, which, portable text) triples as one set.
inline HotkeySchema makeHotkeySchema(std::initializer_list<std::tuple<int, int, const char*>> keys)
{
    HotkeySchema schema;
    for (const auto& [entry, which, text] : keys)
        schema.table.setKey(entry, which, QKeySequence::fromString(QString::fromLatin1(text)));
    return schema;
}
