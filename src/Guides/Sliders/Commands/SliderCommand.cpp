/*
 * Undoes and redoes an edit that has already been made by restoring whole slider states. The
 * caller hands in the state before the edit, the constructor records the one after it, and undo
 * and redo both go through apply() with one of the two. The edit must therefore be complete before
 * the command is built.
 */
#include "Guides/Sliders/Commands/SliderCommand.h"

#include "Core/Text/UiTextProvider.h"
#include "Guides/Sliders/Commands/SliderEditWindow.h"
#include "Guides/Sliders/Data/SliderData.h"

#include <array>

namespace FileManagerCommands {

namespace {

// The string table's numbers of the edit names start here, in kind order.
constexpr int kFirstNameId = 45;

constexpr std::array<const char*, 12> kNames = {
    "Insert note slider",
    "Delete note slider",
    "Delete selected note sliders",
    "Change note slider frequency",
    "Move note slider",
    "Resize note slider",
    "Space note sliders evenly",
    "Change number of overtones",
    "Change number of undertones",
    "Create Note Sliders from Analysis",
    "Load note slider layout",
    "Import MIDI file as notes",
};

} // namespace

SliderCommand::SliderCommand(std::shared_ptr<SliderEditWindow> window, const SliderDataSnapshot& before, uint32_t kind)
    : m_window(std::move(window))
    , m_before(before)
    , m_kind(kind)
{
    if (SliderData* sliders = m_window ? m_window->sliderData() : nullptr)
        sliders->takeSnapshot(m_after);
}

// Kind 3 asks the string table for text 48; if that is empty, the built-in "Change note slider
// frequency" is used. A kind of 12 or more has no entry and gives an empty string.
QString SliderCommand::kindName(uint32_t kind)
{
    if (kind >= kNames.size())
        return QString();
    const QString installed = UiTextProvider::text(kFirstNameId + static_cast<int>(kind));
    return installed.isEmpty() ? QString::fromUtf8(kNames[kind]) : installed;
}

void SliderCommand::apply(const SliderDataSnapshot& snapshot)
{
    SliderData* sliders = m_window ? m_window->sliderData() : nullptr;
    if (!sliders)
        return;
    sliders->restoreSnapshot(snapshot);
    m_window->clearModifiedFlags();
    m_window->requestViewUpdate();
}

void SliderCommand::doCommand()
{
    apply(m_after);
}

void SliderCommand::undo()
{
    apply(m_before);
}

std::string SliderCommand::name() const
{
    return kindName(m_kind).toStdString();
}

} // namespace FileManagerCommands
