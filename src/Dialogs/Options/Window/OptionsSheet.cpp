/*
 * Builds the settings window and carries edits between its pages and the options. Each page gets
 * the same index in the selector, the stack and m_pages, and m_pageMap leads from a page id to
 * that index. A change made elsewhere enters through optionsChanged, which applies waiting edits
 * before it re-reads the pages. Closing first asks the pages for consent, then applies them, and
 * the destructor stores the last position and saves the settings. The flags m_closing and
 * m_rereading stop an apply from starting another re-read.
 */
#include "Dialogs/Options/Window/OptionsSheet.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Dialogs/Options/Analysis/AnalyzerInputOptionsDialog.h"
#include "Dialogs/Options/Base/OptionsFormAccess.h"
#include "Dialogs/Options/Base/PlaceholderOptionsPage.h"
#include "Dialogs/Options/Help/OSXHelpButton.h"
#include "Dialogs/Options/Help/OptionsHost.h"
#include "Dialogs/Options/Playback/PlaybackSettingsDialog.h"
#include "Dialogs/Options/Scale/ScaleOptionsDialog.h"
#include "Dialogs/Options/Sliders/SliderOptionsDialog.h"
#include "Dialogs/Options/Selector/OptionsSelectorWnd.h"
#include "Dialogs/Options/Tabs/AnalyzerViewSettingsParent.h"
#include "Dialogs/Options/Tabs/NavigationOptionsParent.h"
#include "Dialogs/Options/Tabs/RecordingSettingsParent.h"
#include "Dialogs/Options/Window/DeviceOptionsDialogListener.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace OptionsForm;

namespace {

constexpr int kAdvancedPageId = 11;
// No page is added under this id; the constructor turns it into the position of kAdvancedPageId.
constexpr int kAdvancedEntryPageId = 12;

OptionsPage* placeholder(const char* context, const char* title, const char* helpId, QWidget* parent)
{
    return new PlaceholderOptionsPage(QCoreApplication::translate(context, title), helpId, parent);
}

// The installed page of pageId, else its placeholder.
OptionsPage* customPage(
    int pageId, const char* context, const char* title, const char* helpId, QWidget* parent)
{
    if (OptionsPage* page = OptionsPageMakers::make(pageId, parent))
        return page;
    return placeholder(context, title, helpId, parent);
}

// Every page that applies its edits by a timer, tabs included.
template <typename Visit> void forEachLeafPage(OptionsPage* page, Visit&& visit)
{
    // A page with tabs is only a container here: the visitor gets its tabs, at any depth, but not
    // the page itself.
    if (page->tabCount() == 0) {
        visit(page);
        return;
    }
    for (int i = 0; i < page->tabCount(); ++i)
        if (OptionsPage* tab = page->tabWidget(i))
            forEachLeafPage(tab, visit);
}

} // namespace

OptionsSheet::OptionsSheet(const QString& title, QWidget* parent, int pageId)
    : ModelessDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_deviceOptions(&engine().getDeviceOptions())
{
    setUICursor(0);
    m_stack = new QStackedWidget(this);
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));
    // Runs before any page is made, so a page that reads the options while it is constructed sees
    // the synced values.
    engine().syncOptionsFromState();

    m_selector = new OptionsSelectorWnd(this);
    connect(m_selector, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);

    auto* recording = new RecordingSettingsParent(this);
    addPage(1, recording, "record_opt");
    OptionsPage* playback = new PlaybackSettingsDialog(this);
    addPage(2, playback, "playback_opt");
    OptionsPage* analyzer = new AnalyzerInputOptionsDialog(this);
    addPage(3, analyzer, "analyzer_opt");
    addPage(4, new AnalyzerViewSettingsParent(this), "analyzer_view");
    addPage(
        5, customPage(5, "ColorSchemeDialog", "Colormap Editor", "ref-settings-colormap", this), "colorscheme");
    addPage(6, new ScaleOptionsDialog(this), "scale");
    addPage(7, new SliderOptionsDialog(this), "notes");
    addPage(10,
        customPage(10,
            "CustomizeAmbitusViewDialog", "Fundamental Ranges", "ref-settings-fundamentalRanges", this),
        "ambitus");
    addPage(13, new NavigationOptionsParent(this), "navigation");
    addPage(8, customPage(8, "CustomizeHotkeysDialog", "Keyboard Shortcuts", "ref-settings-keyboard", this),
        "keyboard");
    addPage(9,
        customPage(9,
            "CustomizeFontsAndColorsDialog", "Fonts and Colors", "ref-settings-fonts-and-colors", this),
        "fonts");
    OptionsPage* advanced
        = customPage(kAdvancedPageId, "CustomizeOtherDialog", "Advanced Settings", "ref-settings-advanced", this);
    addPage(kAdvancedPageId, advanced, "advanced_settings");

    // The audio page is a tab inside the recording page and so is not in m_pages; it has to be
    // named here to get device notices. The cast skips a page that does not implement the
    // listener.
    for (OptionsPage* page : { recording->audioPage(), playback, analyzer, advanced })
        if (auto* listener = dynamic_cast<DeviceOptionsDialogListener*>(page))
            m_deviceListeners.push_back(listener);

    int position = 0;
    if (pageId == kAdvancedEntryPageId)
        position = m_pageMap[kAdvancedPageId];
    else if (pageId == 0)
        position = engine().getOptions().lastOptionsPage;
    else if (auto it = m_pageMap.find(pageId); it != m_pageMap.end())
        position = it->second;
    // Also catches a stored position from a longer page list: with 12 pages, 11 is the last one
    // accepted and 12 falls back to 0.
    if (position < 0 || position >= static_cast<int>(m_pages.size()))
        position = 0;
    // The stack is set directly as well, because the selector emits no row change when it already
    // stands on that row.
    m_stack->setCurrentIndex(position);
    m_selector->setItems(m_selectorItems);
    m_selector->setCurrentRow(position);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 6);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_selector);
    row->addWidget(m_stack);
    layout->addLayout(row);
    auto* helpRow = new QHBoxLayout;
    helpRow->setSpacing(0);
    helpRow->setContentsMargins(0, 6, 0, 0);
    helpRow->addStretch(1);
    m_helpButton = new OSXHelpButton(this);
    helpRow->addWidget(m_helpButton);
    layout->addLayout(helpRow);
    connect(m_helpButton, &QToolButton::clicked, this, &OptionsSheet::OnShowHelp);
    setSizeGripEnabled(true);

    wrapToolTips();
    // Works through m_pages, so it has to come after the last addPage call.
    setLiveApplyAll(true);
    resize(minimumSize());
    adjustSize();
}

OptionsSheet::~OptionsSheet()
{
    // The index is read while the pages still exist, because the stack changes its current index
    // as pages are deleted.
    if (AppEngine* current = AppEngine::current(); current && current->implementation())
        current->getOptions().lastOptionsPage = m_stack->currentIndex();
    // The tabbed pages store their current tab as they go, so they go before the settings are saved.
    m_deviceListeners.clear();
    // A deleted page takes itself out of its parent, so the later destruction of the stack does
    // not delete it again.
    for (OptionsPage* page : m_pages)
        delete page;
    m_pages.clear();
    if (OptionsHost* host = OptionsHost::installed())
        host->saveSettings();
    if (QWidget* owner = parentWidget())
        owner->setFocus();
}

OptionsSheet* OptionsSheet::showSheet(QPointer<OptionsSheet>& holder, QWidget* parent, int pageId)
{
    // The holder turns null by itself when the window is deleted, which WA_DeleteOnClose brings
    // about on closing, so the next call builds a new window.
    if (!holder) {
        holder = new OptionsSheet(QCoreApplication::translate("MainWindow", "Settings"), parent, pageId);
        holder->setAttribute(Qt::WA_DeleteOnClose);
    }
    holder->show();
    holder->setWindowState(holder->windowState() & ~Qt::WindowMinimized);
    holder->activateWindow();
    holder->raise();
    return holder;
}

void OptionsSheet::closeSheet(QPointer<OptionsSheet>& holder)
{
    if (holder && holder->isVisible()) {
        holder->close();
        // Closing only queues the deletion; this runs it now instead of in a later event loop
        // pass. The null receiver covers the whole thread, so other objects waiting for
        // deleteLater can go here too.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void OptionsSheet::addPage(int pageId, OptionsPage* page, const char* iconBase)
{
    // The count before adding is the position the page is about to get. Positions follow the order
    // of the calls, not the ids: 10, 13, 8, 9 and 11 land at 7, 8, 9, 10 and 11.
    m_pageMap[pageId] = m_stack->count();
    m_stack->addWidget(page);
    m_pages.push_back(page);
    const QString base = QStringLiteral(":/res/icohd_%1_512").arg(QLatin1String(iconBase));
    m_selectorItems.push_back(
        { base + QStringLiteral("@2x.png"), base + QStringLiteral("_h@2x.png"), page->windowTitle() });
    connect(page, &OptionsPage::modified, this, &OptionsSheet::SetModified);
}

void OptionsSheet::selectPage(int pageId)
{
    if (auto it = m_pageMap.find(pageId); it != m_pageMap.end())
        m_selector->setCurrentRow(it->second);
}

std::vector<std::pair<int, OptionsPage*>> OptionsSheet::pages() const
{
    // The map runs in id order, so each entry is written to its position to get display order.
    // Every position has exactly one id, which leaves no slot empty.
    std::vector<std::pair<int, OptionsPage*>> result(m_pages.size());
    for (const auto& [id, position] : m_pageMap)
        result[static_cast<size_t>(position)] = { id, m_pages[static_cast<size_t>(position)] };
    return result;
}

OptionsPage* OptionsSheet::currentPage() const
{
    const int position = m_stack->currentIndex();
    return position >= 0 && position < static_cast<int>(m_pages.size())
        ? m_pages[static_cast<size_t>(position)]
        : nullptr;
}

DeviceOptionsManager* OptionsSheet::getDeviceOptions()
{
    return m_deviceOptions;
}

void OptionsSheet::applyDeviceOptions(bool restart, const char* tempFolder)
{
    if (tempFolder)
        m_deviceOptions->setRecordingTempFolder(tempFolder);
    AppEngine& eng = engine();
    // Taken before the settings are handed over, so that resumeState gets the state that was
    // running even if the engine leaves it meanwhile.
    AppEngineState* state = eng.getCurrentState();
    if (restart)
        eng.onInputSettingsChanged();
    eng.resumeState(state);
}

void OptionsSheet::notifySamplingRateChanged(DeviceOptionsDialogListener* sender)
{
    for (DeviceOptionsDialogListener* listener : m_deviceListeners)
        if (listener != sender)
            listener->samplingRateChanged();
}

void OptionsSheet::optionsChanged()
{
    // Applying a page below can change the options and lead back here; the nested call must not
    // start a second re-read. While closing, a re-read could overwrite pages that have not applied
    // yet.
    if (m_closing || m_rereading)
        return;
    m_rereading = true;
    // A re-read would put the stored values back into a page whose edit waits for its timer.
    for (OptionsPage* page : m_pages)
        forEachLeafPage(page, [](OptionsPage* leaf) {
            // Only a page with a waiting edit applies; any other would write its old control
            // values over the change that led to this call.
            if (leaf->isModified())
                leaf->OnOK();
        });
    // Off while readOptions fills the controls, so that values set by code are not applied back as
    // edits.
    setLiveApplyAll(false);
    for (OptionsPage* page : m_pages)
        page->readOptions();
    setLiveApplyAll(true);
    wrapToolTips();
    m_rereading = false;
}

void OptionsSheet::devicesChanged(bool, bool)
{
    for (DeviceOptionsDialogListener* listener : m_deviceListeners)
        listener->devicesChanged();
}

void OptionsSheet::OnShowHelp()
{
    if (OptionsPage* page = currentPage())
        if (const std::string id = page->helpId(); !id.empty())
            OSXHelpButton::openManual(id);
}

void OptionsSheet::done(int result)
{
    // The result is set even if a page then refuses the close and the window stays open.
    setResult(result);
    close();
}

void OptionsSheet::showEvent(QShowEvent* event)
{
    const QSettings settings;
    const QVariant geometry = settings.value(QStringLiteral("optionsDialog/geometry"));
    if (geometry.isValid())
        restoreGeometry(geometry.toByteArray());
    // Only the position survives: the size always follows the pages.
    resize(minimumSize());
    QWidget::showEvent(event);
}

void OptionsSheet::closeEvent(QCloseEvent* event)
{
    // All pages are asked before the first one applies, so a refusal leaves the window open with
    // nothing applied by this close and m_closing still false.
    for (OptionsPage* page : m_pages) {
        if (!page->OnKillActive()) {
            event->ignore();
            return;
        }
    }
    m_closing = true;
    // Losing the focus lets an edit field finish its input before OnOK reads it.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    for (OptionsPage* page : m_pages)
        page->OnOK();
    QSettings settings;
    settings.setValue(QStringLiteral("optionsDialog/geometry"), saveGeometry());
    // QDialog's own closeEvent is not called: it would call reject, which leads through done back
    // to close.
    event->accept();
}

void OptionsSheet::enterEvent(QEnterEvent* event)
{
    setUICursor(0);
    ModelessDialog::enterEvent(event);
}

void OptionsSheet::setLiveApplyAll(bool on)
{
    for (OptionsPage* page : m_pages)
        page->setLiveApply(on);
}

// Called again after each re-read, since readOptions may have set new tooltip texts.
void OptionsSheet::wrapToolTips()
{
    enableToolTipWrapping(this);
}
