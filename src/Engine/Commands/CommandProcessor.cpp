/*
 * Keeps a linear undo history in one deque, with m_cursor as the border between done and redoable
 * commands. execute cuts off the redoable tail, appends the new command and moves the cursor to
 * the end. undo and redo step the cursor by one and leave the command where it is, unless a redo
 * is cancelled. Trimming takes the oldest done commands off the front.
 */
#include "Engine/Commands/CommandProcessor.h"

#include "Core/Log/Logger.h"
#include "Engine/Commands/CommandVisitor.h"

#include <algorithm>

namespace {
void logCommand(const char* action, const Command& command)
{
    Logger::logf(
        3, "%s command: %s %s", action, commandClassName(command).c_str(), command.description().c_str());
}
} // namespace

CommandProcessor::CommandProcessor(int limit)
    : m_limit(std::max(limit, 1))
{
}

CommandProcessor::~CommandProcessor()
{
    clear();
}

void CommandProcessor::setLimit(int limit)
{
    m_limit = std::max(limit, 1);
    trimToLimit();
}

void CommandProcessor::trimToLimit()
{
    // With limit 3 and cursor 5, two commands leave the front and the cursor becomes 3. Redoable
    // commands do not count towards the limit.
    while (m_cursor > m_limit) {
        m_commands.pop_front();
        --m_cursor;
    }
}

void CommandProcessor::execute(Command* command, bool alreadyDone)
{
    std::unique_ptr<Command> owned(command);
    dropRedoTail();
    m_commands.push_back(std::move(owned));
    m_cursor = size();
    trimToLimit();
    logCommand("Executing", *command);
    if (alreadyDone)
        return;
    if (!command->execute()) {
        // The cancelled command is the last entry, as the redo tail was dropped before it was
        // added; popping it also destroys it.
        m_commands.pop_back();
        m_cursor = size();
    }
}

void CommandProcessor::undo()
{
    if (m_cursor < 1 || size() < m_cursor)
        return;
    // The cursor moves before the undo runs, whereas redo moves it only once execute has
    // succeeded.
    --m_cursor;
    Command& command = *m_commands[static_cast<size_t>(m_cursor)];
    logCommand("Undoing", command);
    command.undo();
}

void CommandProcessor::redo()
{
    if (m_cursor < 0 || size() <= m_cursor)
        return;
    Command& command = *m_commands[static_cast<size_t>(m_cursor)];
    logCommand("Redoing", command);
    if (command.execute()) {
        ++m_cursor;
        return;
    }
    logMessageText("redo command was cancelled.");
    // The commands after the cancelled one were made on top of its result, so they cannot be
    // redone without it and go too.
    dropRedoTail();
}

void CommandProcessor::clear()
{
    m_cursor = 0;
    // The newest goes first, so a command is destroyed before the older ones whose result it built
    // on.
    while (!m_commands.empty())
        m_commands.pop_back();
}

void CommandProcessor::dropRedoTail()
{
    while (size() > m_cursor)
        m_commands.pop_back();
}

void CommandProcessor::undoNames(std::vector<std::string>& names) const
{
    names.resize(static_cast<size_t>(m_cursor));
    // The latest done command comes first: with cursor 3 the names are those of commands 2, 1 and
    // 0.
    for (int k = 0; k < m_cursor; ++k)
        names[static_cast<size_t>(k)] = m_commands[static_cast<size_t>(m_cursor - 1 - k)]->name();
}

void CommandProcessor::redoNames(std::vector<std::string>& names) const
{
    names.resize(static_cast<size_t>(size() - m_cursor));
    for (size_t k = 0; k < names.size(); ++k)
        names[k] = m_commands[static_cast<size_t>(m_cursor) + k]->name();
}

void CommandProcessor::visitAll(CommandVisitor& visitor)
{
    for (auto& command : m_commands) {
        if (!visitor.visit(command.get()))
            return;
    }
}

void CommandProcessor::visitDoneBackwards(CommandVisitor& visitor)
{
    for (int k = m_cursor - 1; k >= 0; --k) {
        if (!visitor.visit(m_commands[static_cast<size_t>(k)].get()))
            return;
    }
}
