#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <string>

class SettingsSchema;

// The fixed table of keyboard shortcuts: 185 entries, each a command (or a
// heading row of the customisation dialog) with a primary and an alternate
// key sequence. The last 13 entries are profile hotkeys, each bound by name
// to a settings profile. The class is also the translation context
// "HotkeyTable".
//
// Threads: main thread only. The live table is a function-local static.
class HotkeyTable : public QObject {
    Q_OBJECT

public:
    enum Hotkeys : int {
        FirstProfileHotkey = 172,
        LastProfileHotkey = 184,
        NumHotkeys = 185,
        // getProfileHotkeyIndex of an unbound profile name.
        NoProfileHotkey = 186,
    };
    static constexpr int kProfileHotkeys = LastProfileHotkey - FirstProfileHotkey + 1;
    static constexpr int kScreenshotHotkey = 11;

    class HotkeyTableInstance : public LoadableFromXML {
    public:
        // Every key sequence empty, no profile bound.
        HotkeyTableInstance();
        ~HotkeyTableInstance() override;

        // Key sequences and profile bindings cleared; commands and headings stay.
        void loadDefaultValues();
        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        std::string elementName() const override { return "HotkeyTable2"; }

        static HotkeyTableInstance& getInstance();

        // Binds the profile to the first free profile hotkey from the entry from on, else to the
        // first free one; nothing when it is bound already or all 13 are taken.
        void registerProfile(const std::string& profileName, int from = FirstProfileHotkey);
        // Binds the first 13 profiles of the published settings-profile list, in name order, as
        // the Keyboard Shortcuts page lists them: a profile without a profile hotkey gets the first
        // free one, a bound one keeps its own. So the keys that page shows for the profiles are the
        // keys that apply them.
        void registerListedProfiles();
        // Whether both tables bind the same profiles to the same profile hotkeys.
        bool hasSameProfiles(const HotkeyTableInstance& other) const
        {
            return m_profileIndexes == other.m_profileIndexes;
        }
        int getProfileHotkeyIndex(const std::string& profileName) const;
        // The entry's key sequences stay.
        void deleteProfile(const std::string& profileName);
        std::string getProfileName(int index) const;
        // The bound settings profile in the published settings-profile list, or nullptr.
        const SettingsSchema* getProfile(int index) const;
        // Empties every slot holding the key sequence.
        void removeExistingEntries(const QKeySequence& keys);
        // 0 when the primary is empty, 1 when only the alternate is free, else -1.
        int findFirstFreeIndex(int index) const;

        const QKeySequence& key(int index, int slot) const { return m_keys[index * 2 + slot]; }
        void setKey(int index, int slot, const QKeySequence& keys) { m_keys[index * 2 + slot] = keys; }
        int command(int index) const { return m_commands[index]; }
        bool isHeading(int index) const { return m_headings[index]; }
        bool isSlotInUse(int index) const { return m_slotInUse[index]; }

    private:
        std::array<QKeySequence, NumHotkeys * 2> m_keys;
        std::array<int, NumHotkeys> m_commands;
        std::array<bool, NumHotkeys> m_headings;
        std::map<std::string, int> m_profileIndexes;
        std::map<int, std::string> m_entryProfiles;
        std::array<bool, NumHotkeys> m_slotInUse;
    };

    // The entry's key name as stored ("Exit", "SelectProfile00" ...); empty outside 0-184.
    static std::string keyName(int index);
    // Of the live table; empty above 184.
    static QKeySequence getHotkey(int index);
    // The primary key sequence in the native text form.
    static std::string getHotkeyString(int index);
    // The menu title, the action text or a fixed title; empty while no main
    // window is registered.
    static QString getHotkeyDisplayName(int index);
};
