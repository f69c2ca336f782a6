/*
 * Builds settings profiles for the dialog tests and stands in for the application around the
 * dialogs. The list fixture and the host double each register themselves globally when constructed
 * and unregister with a null pointer when destroyed, so a dialog under test has to be used while
 * both are alive.
 */
#pragma once

#include "Dialogs/Customize/Profiles/ProfileHost.h"
#include "Profiles/SettingsSchema.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

inline int64_t parts(std::initializer_list<int> bits)
{
    // Bit n stands for part n: parts({ 1, 3 }) gives 2 | 8 = 10, and an empty list gives 0. The
    // shift is done in 64 bits so that parts above 31 fit.
    int64_t mask = 0;
    for (int bit : bits)
        mask |= int64_t(1) << bit;
    return mask;
}

inline SettingsSchema profile(int64_t included, const std::string& category = {}, bool readOnly = false,
    const std::string& description = {}, const std::string& tag = {})
{
    SettingsSchema made;
    made.included = included;
    made.category = made.categoryText = category;
    made.description = made.descriptionText = description;
    made.tag = tag;
    made.readOnly = readOnly;
    return made;
}

// The published settings-profile list while it lives; entries keep the flags given.
class ProfileListFixture {
public:
    ProfileListFixture() { SettingsSchema::publishManager(&list); }
    ~ProfileListFixture() { SettingsSchema::publishManager(nullptr); }
    void add(std::string name, const SettingsSchema& entry)
    {
        list.addSchema(name, entry, false);
        // Going through current() relies on addSchema having made the new entry the current one.
        list.current()->readOnly = entry.readOnly;
        list.current()->isDefault = entry.isDefault;
    }
    SettingsSchemaManager list;
};

// Records what the dialogs ask of the application; storing gives every part the summary "live".
class ProfileHostDouble : public ProfileHost {
public:
    ProfileHostDouble() { install(this); }
    ~ProfileHostDouble() { install(nullptr); }
    void applySettingsSchema(const SettingsSchema& schema) override { applied.push_back(schema.included); }
    void storeSettingsIntoSchema(SettingsSchema& schema) override
    {
        stored.push_back(schema.included);
        schema.contentDescriptions.assign(SettingsSchema::NumOverridableProperties, "live");
    }
    bool saveSettings() override
    {
        ++saves;
        return true;
    }
    std::vector<int64_t> applied;
    std::vector<int64_t> stored;
    int saves = 0;
};
