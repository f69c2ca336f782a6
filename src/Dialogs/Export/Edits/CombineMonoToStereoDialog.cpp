/*
 * Lets the user pair two open mono documents as left and right channel. The engine applies a
 * FileListUpdater to the open sessions, which gathers titles, window ids and sample rates in three
 * lists that share one index. The combos show the titles sorted and carry that index as item data,
 * and accept() uses it to get back to the window ids. The lists are a snapshot taken when the
 * dialog is built.
 */
#include "Dialogs/Export/Edits/CombineMonoToStereoDialog.h"

#include "AudioFiles/Store/FileManager.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {

// The right-aligned secondary text that FontStyleComboBox draws.
constexpr int kSecondaryTextRole = Qt::UserRole + 104;

} // namespace

// Called once per session. It appends one entry to each list or to none, which keeps the shared
// index valid.
void FileListUpdater::apply(FileSession& window)
{
    const FileManager& store = window.constFileManager();
    if (store.getChannelCount() != 1 || store.getEndFrame() < 1)
        return;
    const auto* handle = dynamic_cast<const SessionHandle*>(&window);
    // A session that is not a SessionHandle still gets an empty title, because skipping it would
    // shift the titles against the ids.
    titles << (handle ? handle->windowTitle() : QString());
    windowIds.push_back(window.windowId());
    sampleRates.push_back(int(store.getSampleRate()));
}

void FileListUpdater::clear()
{
    titles.clear();
    windowIds.clear();
    sampleRates.clear();
}

// Applies the same filter as the dialog without building one. Without an engine the count is 0.
int CombineMonoToStereoDialog::eligibleFileCount()
{
    FileListUpdater files;
    if (AppEngine* engine = AppEngine::current())
        engine->applyToAllSessions(files);
    return int(files.windowIds.size());
}

CombineMonoToStereoDialog::CombineMonoToStereoDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CombineMonoToStereoDialog"));
    setWindowTitle(tr("Combine Mono to Stereo"));
    resize(400, 300);
    auto* grid = new QGridLayout(this);
    grid->addWidget(
        named(new QLabel(tr("Select two mono files to be combined into a stereo file:"), this), "label"), 0,
        0, 1, 2);
    grid->addWidget(named(new QLabel(tr("Left Channel:"), this), "label_2"), 1, 0);
    m_leftFile = named(new FontStyleComboBox(this), "m_leftFile");
    grid->addWidget(m_leftFile, 1, 1);
    grid->addWidget(named(new QLabel(tr("Right Channel:"), this), "label_3"), 2, 0);
    m_rightFile = named(new FontStyleComboBox(this), "m_rightFile");
    grid->addWidget(m_rightFile, 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
    auto* buttons
        = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &CombineMonoToStereoDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 4, 0, 1, 2);
    DialogHelpButton::addToButtonBox(buttons, "ref-edit-fileFormat#fileformat-combine-mono-to-stereo");
    fillFileLists();
    adjustSize();
}

// Clears first because apply() appends. Both combos must exist by now.
void CombineMonoToStereoDialog::fillFileLists()
{
    m_files.clear();
    if (AppEngine* engine = AppEngine::current())
        engine->applyToAllSessions(m_files);
    for (FontStyleComboBox* combo : { m_leftFile, m_rightFile }) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (int i = 0; i < m_files.titles.size(); ++i) {
            combo->addItem(m_files.titles[i], i);
            // Must come before the sort, while row i is still file i.
            combo->setItemData(
                i, QStringLiteral("%1 Hz").arg(m_files.sampleRates[size_t(i)]), kSecondaryTextRole);
        }
        // Sorting moves rows away from their list index: titles "b", "a" leave "a" in row 0 with
        // data 1. Later code must therefore use the item data, not the row.
        combo->model()->sort(0, Qt::AscendingOrder);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    }
    // Preselects a different document for the right channel when there are two or more.
    if (m_rightFile->count() >= 2)
        m_rightFile->setCurrentIndex(1);
}

void CombineMonoToStereoDialog::accept()
{
    // With empty combos the missing data reads as 0, which the size check rejects, so OK does
    // nothing.
    const int left = m_leftFile->currentData().toInt();
    const int right = m_rightFile->currentData().toInt();
    if (left < 0 || right < 0 || size_t(left) >= m_files.windowIds.size()
        || size_t(right) >= m_files.windowIds.size())
        return;
    if (m_files.sampleRates[size_t(left)] != m_files.sampleRates[size_t(right)]) {
        QMessageBox::warning(
            this, QStringLiteral("Tonaspect Video"), tr("Please select files with the same sampling rate."));
        return;
    }
    // The ids are set only after all checks pass; after a cancel or refusal they stay 0.
    m_leftWindowId = m_files.windowIds[size_t(left)];
    m_rightWindowId = m_files.windowIds[size_t(right)];
    QDialog::accept();
}
