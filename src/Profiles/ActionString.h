#pragma once

#include <string>
#include <string_view>

// The names of the command numbers (ActionID::Action), as stored in toolbar
// rows and exchanged with remote control. The table is built completely on
// first use and never changes.
//
// Threads: callable from any thread (the table is a function-local static).
namespace ActionString {

// The command's name; empty for a number without a command (negative, 150,
// 151, 387 and above).
std::string fromID(int id);
// The number whose name equals the text exactly (case counts, nothing is
// trimmed); ActionID::NoCommand when none does.
int toID(std::string_view name);

} // namespace ActionString
