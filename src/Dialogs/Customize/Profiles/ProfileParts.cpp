/*
 * Turns an ordered table of part indices into check-box rows and turns the rows back into a bit
 * mask. Code that reads the rows takes the part from the item's data, not from its row number, so
 * bit positions do not depend on list order. A save gets its mask from checkedMask and passes it
 * to savedMask with the same row count the list was filled with.
 */
#include "Dialogs/Customize/Profiles/ProfileParts.h"

#include "Profiles/SettingsSchema.h"

#include <QListWidget>

namespace ProfileParts {

const std::vector<int>& listed()
{
    // Callers take a prefix of this table, so its order decides what a shorter list shows: with
    // count 12 the rows end at UiFontsAndColors, and Toolbars, AuxWindowLayout and CursorSettings
    // are left out.
    static const std::vector<int> parts = { SettingsSchema::TimeZoom, SettingsSchema::InnerWindowLayout,
        SettingsSchema::AnalyzerSettings, SettingsSchema::AnalyzerDisplayType, SettingsSchema::ColorMap,
        SettingsSchema::FrequencyScale, SettingsSchema::RulersAndFilters, SettingsSchema::SliderSettings,
        SettingsSchema::SliderLayout, SettingsSchema::FundamentalRanges, SettingsSchema::AnalysisView,
        SettingsSchema::UiFontsAndColors, SettingsSchema::Toolbars, SettingsSchema::AuxWindowLayout,
        SettingsSchema::CursorSettings };
    return parts;
}

void fill(QListWidget* list, const SettingsSchema* profile, int count)
{
    // The earlier state is put back at the end, not simply false, so a block set by the caller
    // stays in force.
    const bool wasBlocked = list->blockSignals(true);
    list->clear();
    for (int i = 0; i < count && i < int(listed().size()); ++i) {
        const int part = listed()[size_t(i)];
        QString text = QString::fromStdString(SettingsSchema::getResourceID(part));
        const std::string summary = profile ? profile->getContentDescription(part) : std::string();
        if (!summary.empty())
            text += QStringLiteral(": ") + QString::fromStdString(summary);
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, part);
        item->setCheckState(profile && profile->isIncluded(part) ? Qt::Checked : Qt::Unchecked);
    }
    list->blockSignals(wasBlocked);
}

int64_t checkedMask(const QListWidget* list)
{
    int64_t mask = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked)
            mask |= int64_t(1) << item->data(Qt::UserRole).toInt();
    }
    return mask;
}

void setAllChecked(QListWidget* list, bool checked)
{
    const bool wasBlocked = list->blockSignals(true);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    list->blockSignals(wasBlocked);
}

void enforceAllUserSettings(QListWidget* list, int changedPart)
{
    const bool wasBlocked = list->blockSignals(true);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const int part = item->data(Qt::UserRole).toInt();
        const bool uncheck = changedPart == SettingsSchema::AllUserSettings
            ? part != changedPart
            : part == SettingsSchema::AllUserSettings;
        if (uncheck)
            item->setCheckState(Qt::Unchecked);
    }
    list->blockSignals(wasBlocked);
}

int64_t savedMask(int64_t checked, int64_t previous, int count)
{
    int64_t shown = 0;
    for (int i = 0; i < count && i < int(listed().size()); ++i)
        shown |= int64_t(1) << listed()[size_t(i)];
    // With shown bits 0111, previous 1101 and checked 0010, kept is 1000 and the result 1010. Bits
    // at or above NumOverridableProperties are dropped.
    int64_t kept = previous & ~shown & ((int64_t(1) << SettingsSchema::NumOverridableProperties) - 1);
    if (checked != 0)
        kept &= ~(int64_t(1) << SettingsSchema::AllUserSettings);
    return checked | kept;
}

} // namespace ProfileParts
