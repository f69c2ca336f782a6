/*
 * Translates between command numbers and their names in both directions, from one table that the
 * TSV_ACTION_IDS list fills on the first call.
 */
#include "Profiles/ActionString.h"

#include "Profiles/ActionID.h"

#include <array>
#include <unordered_map>

namespace {

struct CommandIdTable {
    // Value-initialised, so a number that the list leaves out keeps an empty view and fromID gives
    // an empty string for it.
    std::array<std::string_view, ActionID::NoCommand> names {};
    // The keys are views of string literals, which live as long as the program.
    std::unordered_map<std::string_view, int> numbers;
};

const CommandIdTable& commandIdTable()
{
    static const CommandIdTable table = [] {
        CommandIdTable built;
#define TSV_ACTION_ENTRY(number, name)                                                                       \
    built.names[number] = #name;                                                                             \
    built.numbers.emplace(#name, number);
        TSV_ACTION_IDS(TSV_ACTION_ENTRY)
#undef TSV_ACTION_ENTRY
        return built;
    }();
    return table;
}

} // namespace

std::string ActionString::fromID(int id)
{
    // NoCommand is also the array's size, so this check keeps the index in range.
    if (id < 0 || id >= ActionID::NoCommand)
        return {};
    return std::string(commandIdTable().names[size_t(id)]);
}

int ActionString::toID(std::string_view name)
{
    const auto& numbers = commandIdTable().numbers;
    const auto found = numbers.find(name);
    return found == numbers.end() ? int(ActionID::NoCommand) : found->second;
}
