/*
 * Checks the two-way mapping between command numbers and their stored names.
 * ActionString::fromID() gives an empty string for a number without a command, and
 * ActionString::toID() gives ActionID::NoCommand for an unknown name. Sample rows fix single
 * pairs, and a walk over the numbers below NoCommand checks that the two directions agree.
 */
#include "Profiles/ActionString.h"

#include "Profiles/ActionID.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct NamedCommand {
    int id;
    const char* name;
};

// The ends of the table and the numbers around its gaps and group edges.
const NamedCommand kKnownCommands[] = {
    { 0, "ID_FILE_NEW" },
    { 15, "ID_FILE_MRU_FILE" },
    { 16, "ID_APP_EXIT" },
    { 123, "ID_TOOLS_PLAY" },
    { 149, "ID_HELP_SUPPORT_WEBSITE" },
    { 152, "ID_HELP_CHECKFORNEWVERSION" },
    { 169, "IDC_SPECTRUM_POINTS" },
    { 223, "ID_PROFILES_PROFILE12" },
    { 354, "ID_COPY_AUDIO_ONLY" },
    { 355, "ID_TAKE_SCREENSHOT" },
    { 380, "IDC_INPUTVOLUME" },
    { 386, "IDC_PLAYBACK_SPEED" },
};

TEST(ActionStringTest, KnownCommandsHaveTheirNumbersAndNames)
{
    for (const NamedCommand& command : kKnownCommands) {
        SCOPED_TRACE(command.name);
        EXPECT_EQ(ActionString::fromID(command.id), command.name);
        EXPECT_EQ(ActionString::toID(command.name), command.id);
    }
    // The enum constants are compared separately, since the loop above only covers the string
    // table.
    EXPECT_EQ(ActionID::ID_TOOLS_PLAY, 123);
    EXPECT_EQ(ActionID::IDC_PLAYBACK_SPEED, 386);
}

TEST(ActionStringTest, NumbersWithoutCommandHaveNoName)
{
    for (int id : { -1, 150, 151, 387, 388, 389, 100000 })
        EXPECT_EQ(ActionString::fromID(id), "") << id;
}

TEST(ActionStringTest, NamesMustMatchExactly)
{
    // Case, surrounding blanks, a line break and a mere prefix all defeat the match; the last name
    // is well formed but has no command.
    for (const char* name : { "id_file_new", "Id_File_New", " ID_FILE_NEW", "ID_FILE_NEW ", "", "ID_FILE",
             "ID_FILE_NEW\n", "ID_EDIT_LOCKSELECTION" })
        EXPECT_EQ(ActionString::toID(name), ActionID::NoCommand) << '"' << name << '"';
}

// Every number with a command turns back into itself through its name, and the
// names have the stored form: unique, upper case, "ID_" or "IDC_" in front.
TEST(ActionStringTest, EveryCommandRoundTrips)
{
    std::set<std::string> names;
    int idcCount = 0;
    for (int id = 0; id < ActionID::NoCommand; ++id) {
        const std::string name = ActionString::fromID(id);
        if (name.empty())
            continue;
        EXPECT_EQ(ActionString::toID(name), id) << name;
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_"), std::string::npos) << name;
        // A name starting with IDC_ does not start with ID_, so the two prefixes need separate
        // checks.
        if (name.starts_with("IDC_"))
            ++idcCount;
        else
            EXPECT_TRUE(name.starts_with("ID_")) << name;
    }
    // 0 to 386 are 387 numbers; without the gaps 150 and 151 that leaves 385 names, 15 of them
    // with IDC_ and 370 with ID_.
    EXPECT_EQ(names.size(), 385u);
    EXPECT_EQ(idcCount, 15);
}

} // namespace
