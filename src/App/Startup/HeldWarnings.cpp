/*
 * Queues warnings and later replays them through another presenter, translating the texts it
 * recognises.
 */
#include "App/Startup/HeldWarnings.h"

#include "Widgets/Texts/StringTable.h"

#include <utility>

namespace {

// Finds the text by comparing it with every English source. A text with inserted values matches
// none and is returned unchanged, as is one whose translation is empty.
QString inCurrentLanguage(const QString& text)
{
    for (uint32_t id = 0; id < StringTable::kCount; ++id) {
        if (text == QString::fromUtf8(StringTable::sourceText(id))) {
            const QString translated = StringTable::stringById(id);
            return translated.isEmpty() ? text : translated;
        }
    }
    return text;
}

} // namespace

void HeldWarnings::presentWarning(const QString& title, const QString& text)
{
    m_held.push_back({ title, text });
}

void HeldWarnings::release(WarningPresenter& presenter)
{
    // The list is emptied before the first warning is shown, so one raised here meanwhile joins
    // the new list, not the one being walked.
    for (const Warning& warning : std::exchange(m_held, {}))
        presenter.presentWarning(warning.title, inCurrentLanguage(warning.text));
}
