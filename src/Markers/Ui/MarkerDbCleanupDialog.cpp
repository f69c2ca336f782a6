/*
 * Runs a dialog that removes entries from the marker database in two steps. Calculate collects the
 * ids that match the chosen options, and Clean Up deletes exactly those ids after a confirmation.
 * Changing an option throws the collected ids away, so a deletion cannot use a list made under
 * other options. The choices and the window geometry are kept in QSettings, read while the dialog
 * is built and written when it finishes.
 */
#include "Markers/Ui/MarkerDbCleanupDialog.h"

#include "Core/Files/FileOperations.h"
#include "Markers/Database/MarkerDB.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <set>

namespace {

// Position of "2 years" in the combo box, the same 730 days that ageDays falls back to.
constexpr int kDefaultAgeIndex = 4;

// These keys are stored in the user's settings under the dialog's object name; changing one makes
// the dialog forget the saved choice.
const char* const kRemoveMissingKey = "removeMissing";
const char* const kRemoveOldKey = "removeOld";
const char* const kKeepAnnotatedKey = "keepAnnotated";
const char* const kAgeIndexKey = "ageIndex";
const char* const kGeometryKey = "geometry";

// Ties the override cursor to a scope. Qt stacks override cursors, so each set needs its restore,
// also on an early return or an exception; copying is barred because a copy would restore twice.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// The group box is the parent of the check boxes and the combo box created after it, so it must
// also be declared before them in the class: members are initialised in declaration order.
MarkerDbCleanupDialog::MarkerDbCleanupDialog(
    MarkerDB& db, std::function<void()> markersChanged, QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_markersChanged(std::move(markersChanged))
    , m_headerLabel(new QLabel(this))
    , m_removeGroup(new QGroupBox(tr("Remove"), this))
    , m_removeMissing(new QCheckBox(tr("Entries for files that no longer exist on disk"), m_removeGroup))
    , m_removeOld(new QCheckBox(tr("Entries not opened in over"), m_removeGroup))
    , m_ageCombo(new QComboBox(m_removeGroup))
    , m_keepAnnotated(new QCheckBox(tr("Keep entries that have markers or notes"), this))
    , m_summaryLabel(new QLabel(this))
    , m_buttonBox(new QDialogButtonBox(Qt::Horizontal, this))
    , m_calculateButton(nullptr)
    , m_cleanUpButton(nullptr)
{
    // Must come before loadChoices and the geometry lookup, which use the object name as their
    // settings group.
    setObjectName(QStringLiteral("MarkerDbCleanupDialog"));
    setWindowTitle(tr("Clean Up Marker History"));
    resize(470, 270);

    m_headerLabel->setObjectName(QStringLiteral("m_headerLabel"));
    m_removeGroup->setObjectName(QStringLiteral("m_removeGroup"));
    m_removeMissing->setObjectName(QStringLiteral("m_removeMissing"));
    m_removeOld->setObjectName(QStringLiteral("m_removeOld"));
    m_ageCombo->setObjectName(QStringLiteral("m_ageCombo"));
    m_keepAnnotated->setObjectName(QStringLiteral("m_keepAnnotated"));
    m_summaryLabel->setObjectName(QStringLiteral("m_summaryLabel"));
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_headerLabel->setWordWrap(true);
    m_summaryLabel->setWordWrap(true);
    // The states set here are the defaults that loadChoices keeps for keys not yet stored.
    m_removeMissing->setChecked(true);
    m_keepAnnotated->setChecked(true);
    m_ageCombo->addItems(
        { tr("30 days"), tr("90 days"), tr("6 months"), tr("1 year"), tr("2 years"), tr("3 years") });
    m_ageCombo->setCurrentIndex(kDefaultAgeIndex);

    auto* groupLayout = new QVBoxLayout(m_removeGroup);
    groupLayout->addWidget(m_removeMissing);
    auto* oldRow = new QHBoxLayout;
    oldRow->addWidget(m_removeOld);
    oldRow->addWidget(m_ageCombo);
    oldRow->addStretch(1);
    groupLayout->addLayout(oldRow);

    // Buttons with the action role do not close the dialog, so the user can calculate and clean up
    // repeatedly; Close ends it through the rejected signal.
    m_calculateButton = m_buttonBox->addButton(tr("Calculate"), QDialogButtonBox::ActionRole);
    m_cleanUpButton = m_buttonBox->addButton(tr("Clean Up"), QDialogButtonBox::ActionRole);
    m_buttonBox->addButton(QDialogButtonBox::Close);
    connect(m_calculateButton, &QPushButton::clicked, this, &MarkerDbCleanupDialog::onCalculate);
    connect(m_cleanUpButton, &QPushButton::clicked, this, &MarkerDbCleanupDialog::onCleanUp);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headerLabel);
    layout->addWidget(m_removeGroup);
    layout->addWidget(m_keepAnnotated);
    layout->addWidget(m_summaryLabel);
    layout->addStretch(1);
    layout->addWidget(m_buttonBox);

    // Loaded before the option signals are connected, so stored values do not call
    // onOptionsChanged one by one; the single call further down sets the buttons and the summary
    // once.
    loadChoices();
    connect(m_removeMissing, &QCheckBox::toggled, this, &MarkerDbCleanupDialog::onOptionsChanged);
    connect(m_removeOld, &QCheckBox::toggled, this, &MarkerDbCleanupDialog::onOptionsChanged);
    connect(m_keepAnnotated, &QCheckBox::toggled, this, &MarkerDbCleanupDialog::onOptionsChanged);
    connect(m_ageCombo, &QComboBox::currentIndexChanged, this, &MarkerDbCleanupDialog::onOptionsChanged);

    readStatistics();
    showHeader();
    onOptionsChanged();

    QSettings settings;
    settings.beginGroup(objectName());
    // Without a stored geometry the dialog takes the size of its contents; where it opens is left
    // to the dialog's own placement when it shows, over its parent and inside the screen's
    // available area (moving it here would pin it to the screen's corner).
    if (!settings.contains(kGeometryKey) || !restoreGeometry(settings.value(kGeometryKey).toByteArray()))
        adjustSize();
}

// The table runs parallel to the combo box items, so a new item needs an entry here at the same
// position and a higher bound. Index 2, "6 months", gives 182; -1, nothing selected, gives 730.
int MarkerDbCleanupDialog::ageDays(int index)
{
    static const int days[] = { 30, 90, 182, 365, 730, 1095 };
    return index >= 0 && index < 6 ? days[index] : 730;
}

void MarkerDbCleanupDialog::loadChoices()
{
    QSettings settings;
    settings.beginGroup(objectName());
    m_removeMissing->setChecked(settings.value(kRemoveMissingKey, m_removeMissing->isChecked()).toBool());
    m_removeOld->setChecked(settings.value(kRemoveOldKey, m_removeOld->isChecked()).toBool());
    m_keepAnnotated->setChecked(settings.value(kKeepAnnotatedKey, m_keepAnnotated->isChecked()).toBool());
    // An index outside the items leaves the combo unselected; Calculate then uses 730 days.
    if (settings.contains(kAgeIndexKey))
        m_ageCombo->setCurrentIndex(settings.value(kAgeIndexKey).toInt());
}

void MarkerDbCleanupDialog::readStatistics()
{
    DatabaseStats stats;
    // When the query fails the earlier figures stay, and the header goes on showing them.
    if (!m_db.getDatabaseStats(stats))
        return;
    m_fileCount = stats.fileCount;
    m_annotatedFileCount = stats.annotatedFileCount;
    m_databaseSize = stats.databaseBytes;
}

void MarkerDbCleanupDialog::showHeader()
{
    m_headerLabel->setText(
        tr("The marker history holds <b>%1</b> files (%2 with markers or notes) and uses <b>%3</b> on disk.")
            .arg(m_fileCount)
            .arg(m_annotatedFileCount)
            .arg(IO::formatByteSize(m_databaseSize)));
}

// Serves as both the reaction to a changed option and the reset after a deletion. The ids are
// dropped and Clean Up is disabled until Calculate runs again.
void MarkerDbCleanupDialog::onOptionsChanged()
{
    m_ageCombo->setEnabled(m_removeOld->isChecked());
    m_calculateButton->setEnabled(m_removeMissing->isChecked() || m_removeOld->isChecked());
    m_candidates.clear();
    m_cleanUpButton->setEnabled(false);
    m_summaryLabel->setText(tr("Choose what to remove, then click <b>Calculate</b>."));
}

void MarkerDbCleanupDialog::onCalculate()
{
    // A set because an entry can be both missing and old: ids 3 and 7 from one search and 7 and 9
    // from the other give 3, 7, 9, so the count shown is right.
    std::set<int64_t> ids;
    {
        const WaitCursor wait;
        const bool keep = m_keepAnnotated->isChecked();
        if (m_removeMissing->isChecked()) {
            std::vector<FilePathEntry> entries;
            m_db.getAllFilePaths(entries);
            for (const FilePathEntry& entry : entries) {
                // An empty path would fail the existence test below and be taken for a missing
                // file, so it is passed over.
                if ((keep && entry.annotated) || entry.fullpath.empty())
                    continue;
                // Only the path is tested, so a file on a drive that is not mounted counts as
                // missing too.
                if (QFileInfo::exists(QString::fromStdString(entry.fullpath)))
                    continue;
                ids.insert(entry.fileId);
            }
        }
        if (m_removeOld->isChecked()) {
            std::vector<int64_t> old;
            m_db.getFilesNotAccessedInDays(ageDays(m_ageCombo->currentIndex()), keep, old);
            ids.insert(old.begin(), old.end());
        }
        // Replaces the earlier result, so repeated clicks do not add up.
        m_candidates.assign(ids.begin(), ids.end());
    }
    if (m_candidates.empty())
        m_summaryLabel->setText(tr("No entries match, so there is nothing to remove."));
    else
        m_summaryLabel->setText(
            tr("Will remove <b>%1</b> of %2 entries.").arg(m_candidates.size()).arg(m_fileCount));
    m_cleanUpButton->setEnabled(!m_candidates.empty());
}

// Asks first, then deletes, compacts and reads the figures again under the wait cursor. The cursor
// is restored before the callback and the report, which may wait for the user.
void MarkerDbCleanupDialog::onCleanUp()
{
    if (m_candidates.empty())
        return;
    const QString question
        = tr("Remove %1 entries from the marker history?\n\nTheir markers and notes will be "
             "permanently deleted. This cannot be undone.")
              .arg(m_candidates.size());
    if (!confirmRemoval(question))
        return;

    // The size from the last reading, kept because readStatistics overwrites the member. If that
    // reading fails, both sizes are equal and the report names no freed space.
    const int64_t sizeBefore = m_databaseSize;
    int64_t removed = 0;
    {
        const WaitCursor wait;
        removed = m_db.deleteFiles(m_candidates);
        m_db.vacuum();
        // Read after vacuum so that the new size includes its effect.
        readStatistics();
    }
    if (removed >= 1) {
        m_entriesRemoved = true;
        // The callback is optional, and calling an empty std::function would throw.
        if (m_markersChanged)
            m_markersChanged();
    }
    showHeader();
    // Drops the ids just deleted, so a second click cannot submit them again.
    onOptionsChanged();

    QString report = tr("Removed %1 entries.").arg(removed);
    if (m_databaseSize < sizeBefore)
        report += QLatin1Char(' ') + tr("Freed %1.").arg(IO::formatByteSize(sizeBefore - m_databaseSize));
    showReport(report);
}

// No is the default button, so pressing Enter at once does not delete; any answer but Yes counts
// as a refusal.
bool MarkerDbCleanupDialog::confirmRemoval(const QString& question)
{
    return QMessageBox::question(this, tr("Clean Up Marker History"), question,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MarkerDbCleanupDialog::showReport(const QString& text)
{
    QMessageBox::information(this, tr("Clean Up Marker History"), text, QMessageBox::Ok);
}

// QDialog's accept and reject both end here, so the choices are saved however the dialog is
// closed, even if nothing was removed. The geometry is taken before the base class hides the
// window. An unselected age is stored as -1 and comes back as unselected.
void MarkerDbCleanupDialog::done(int result)
{
    QSettings settings;
    settings.beginGroup(objectName());
    settings.setValue(kRemoveMissingKey, m_removeMissing->isChecked());
    settings.setValue(kRemoveOldKey, m_removeOld->isChecked());
    settings.setValue(kKeepAnnotatedKey, m_keepAnnotated->isChecked());
    settings.setValue(kAgeIndexKey, m_ageCombo->currentIndex());
    settings.setValue(kGeometryKey, saveGeometry());
    QDialog::done(result);
}
