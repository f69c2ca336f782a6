/*
 * Shows the sample catalogue as a tree grouped by type, narrows it by type and tag buttons, and
 * hands back one file to open. The constructor loads the catalogue, builds the rows, reads the
 * state on disk and then adds the filters, in that order. Rows carry an index into the catalogue's
 * sample list, which m_states and m_statusItems share, so that list must not be reordered while
 * the dialog lives. One extra row stands for a video made by the host; it has no index and is told
 * apart by its own role. Opening downloads a missing sample first, sets m_fileToOpen and accepts.
 */
#include "Online/Samples/Library/SampleLibraryDialog.h"

#include "Core/Files/FileOperations.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Online/Samples/Library/FlowLayout.h"
#include "Online/Samples/Library/SampleLibraryHost.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char kHelpId[] = "ref-io-sample-library";

// The letter is compared with the type in the catalogue; name and description are untranslated
// source texts that go through tr() when shown.
struct SampleType {
    const char* letter;
    const char* name;
    const char* description;
};

// The order here is the order of the groups in the tree and of the type buttons. The translation
// context must stay equal to the class name, or tr() will not find the texts.
const SampleType kTypes[] = {
    { "A", QT_TRANSLATE_NOOP("SampleLibraryDialog", "Audio"), QT_TRANSLATE_NOOP("SampleLibraryDialog", "Audio recordings") },
    { "V", QT_TRANSLATE_NOOP("SampleLibraryDialog", "Video"),
        QT_TRANSLATE_NOOP("SampleLibraryDialog", "Video clips, some with audio tracks") },
    { "E", QT_TRANSLATE_NOOP("SampleLibraryDialog", "EGG"),
        QT_TRANSLATE_NOOP("SampleLibraryDialog",
            "Recordings with an electroglottograph (EGG) channel, most with an audio channel too") },
    { "P", QT_TRANSLATE_NOOP("SampleLibraryDialog", "Profiles"),
        QT_TRANSLATE_NOOP("SampleLibraryDialog", "Settings profiles that match the setup a tutorial uses") },
    { "R", QT_TRANSLATE_NOOP("SampleLibraryDialog", "Sonvara"),
        QT_TRANSLATE_NOOP("SampleLibraryDialog", "The recordings behind the figures of the book Sonvara") },
    { "G", QT_TRANSLATE_NOOP("SampleLibraryDialog", "Generated"),
        QT_TRANSLATE_NOOP("SampleLibraryDialog", "Generated on this computer - no download") },
};

// A sample whose letter is not in the table gets no row, so it must not feed the filter bars
// either.
bool isListedType(const QString& type)
{
    return std::any_of(std::begin(kTypes), std::end(kTypes), [&](const SampleType& t) { return type == QLatin1String(t.letter); });
}

// Makes a heading with a cell for each of the three columns. The cells are enabled but not
// selectable, so a selected row is a sample or the generated entry, not a heading.
QList<QStandardItem*> groupRow(const QString& name, const QFont& font)
{
    QList<QStandardItem*> row { new QStandardItem(name), new QStandardItem, new QStandardItem };
    QFont italic = font;
    italic.setItalic(true);
    row[0]->setFont(italic);
    for (QStandardItem* item : row)
        item->setFlags(Qt::ItemIsEnabled);
    return row;
}

} // namespace

SampleLibraryDialog::SampleLibraryDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();

    QString language;
    // Without a host, or with an empty code, the texts fall back to English. Two letters are kept,
    // so "de-AT" becomes "de".
    if (const SampleLibraryHost* host = SampleLibraryHost::installed())
        language = host->languageCode().left(2);
    if (language.isEmpty())
        language = QStringLiteral("en");
    const SampleStore store = sampleStore();
    // An entry with nothing but a file name lets the store work out the path of the downloaded
    // catalogue as it does for a sample.
    SampleCatalogEntry catalogFile;
    catalogFile.url = QStringLiteral("catalog.json");
    m_catalog.loadPreferringDownloaded(store.localPath(catalogFile), language, SampleCatalog::builtInPath(), SampleCatalog::publisherKeys());

    // This entry is not in m_catalog.samples, so code that walks the samples has to add it
    // separately, as allEntries and rebuildModel do.
    m_generatedEntry.type = QStringLiteral("G");
    m_generatedEntry.title = tr("Clock drift reference video…");
    m_generatedEntry.description = tr("Generate a timing reference for measuring drift between recording devices");

    // Both lists must have their full size before rebuildModel, because addEntryRow writes to
    // m_statusItems by index; refreshState in turn needs those items to show its result.
    m_states = QList<SampleState>(m_catalog.samples.size(), SampleState::Missing);
    m_statusItems = QList<QStandardItem*>(m_catalog.samples.size(), nullptr);
    rebuildModel();
    for (int i = 0; i < m_catalog.samples.size(); ++i)
        refreshState(i);
    buildFilterBars();

    // Connected after buildForm, because setModel gives the tree a new selection model and a
    // connection to an earlier one would be lost.
    connect(m_sampleTree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SampleLibraryDialog::updateStatus);
    connect(m_sampleTree, &QTreeView::doubleClicked, this, &SampleLibraryDialog::onDoubleClicked);
    connect(m_restoreButton, &QPushButton::clicked, this, &SampleLibraryDialog::restoreOriginal);
    connect(m_openButton, &QPushButton::clicked, this, &SampleLibraryDialog::openSelected);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // The first run sets the visible count, the tag buttons and the status line, which have no
    // proper values until then.
    applyFilter();
    restoreWindowGeometry(this);
}

SampleLibraryDialog::~SampleLibraryDialog() = default;

// accept() and reject() both end here, so the geometry is saved whichever way the dialog is
// closed.
void SampleLibraryDialog::done(int result)
{
    saveWindowGeometry(this);
    QDialog::done(result);
}

void SampleLibraryDialog::buildForm()
{
    setObjectName(QStringLiteral("SampleLibraryDialog"));
    setWindowTitle(tr("Sample Library"));
    resize(860, 520);
    setSizeGripEnabled(true);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // A FlowLayout built with a parent installs itself on that widget, which is why no pointer to
    // it is kept. Factor 2 sets the type buttons twice as far apart as the tag buttons, which use
    // 1.
    m_typeBar = new QWidget(this);
    m_typeBar->setObjectName(QStringLiteral("m_typeBar"));
    (new FlowLayout(m_typeBar, 2))->setContentsMargins(0, 0, 0, 0);
    m_tagBar = new QWidget(this);
    m_tagBar->setObjectName(QStringLiteral("m_tagBar"));
    (new FlowLayout(m_tagBar, 1))->setContentsMargins(0, 0, 0, 0);
    m_sampleTree = new QTreeView(this);
    m_sampleTree->setObjectName(QStringLiteral("m_sampleTree"));
    verticalLayout->addWidget(m_typeBar);
    verticalLayout->addWidget(m_tagBar);
    verticalLayout->addWidget(m_sampleTree);

    auto* buttonLayout = new QHBoxLayout;
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    m_helpButtonMac = new QPushButton(QStringLiteral("…"), this);
    m_helpButtonMac->setObjectName(QStringLiteral("m_helpButtonMac"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("m_statusLabel"));
    m_restoreButton = new QPushButton(tr("Restore Original"), this);
    m_restoreButton->setObjectName(QStringLiteral("m_restoreButton"));
    // Push buttons in a dialog are auto-default unless told otherwise and would take over the
    // Return key when focused. Turning that off here and below leaves Return with Open.
    m_restoreButton->setAutoDefault(false);
    m_restoreButton->setToolTip(tr("Puts the library's version back. Your changed copy goes to the %1.").arg(tr("Trash")));
    m_openButton = new QPushButton(tr("Open"), this);
    m_openButton->setObjectName(QStringLiteral("m_openButton"));
    m_openButton->setDefault(true);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
    m_closeButton->setAutoDefault(false);
    m_helpButtonWin = new QPushButton(tr("Help"), this);
    m_helpButtonWin->setObjectName(QStringLiteral("m_helpButtonWin"));
    m_helpButtonWin->setAutoDefault(false);
    buttonLayout->addWidget(m_helpButtonMac);
    buttonLayout->addWidget(m_statusLabel);
    // The expanding spacer takes up the spare width, keeping the status text at the left and the
    // buttons at the right.
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonLayout->addWidget(m_restoreButton);
    buttonLayout->addWidget(m_openButton);
    buttonLayout->addWidget(m_closeButton);
    buttonLayout->addWidget(m_helpButtonWin);
    verticalLayout->addLayout(buttonLayout);

    // The round help button belongs to the macOS look; here the push button serves.
    m_helpButtonMac->hide();
    for (QPushButton* help : { m_helpButtonWin, m_helpButtonMac }) {
        help->setProperty("helpId", QString::fromLatin1(kHelpId));
        connect(help, &QPushButton::clicked, this, [this] { DialogHelpButton::openHelp(QString::fromLatin1(kHelpId), this); });
    }

    m_model = new QStandardItemModel(this);
    m_sampleTree->setModel(m_model);
    m_sampleTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows must be selected, because selectedRows(0), on which the selection helpers rely,
    // reports a row only when all its columns are selected.
    m_sampleTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sampleTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sampleTree->header()->setStretchLastSection(true);
}

// Walks the type table and, for each type, the whole sample list, so samples keep their catalogue
// order within a group. Clearing the model deletes the old items; addEntryRow then stores the new
// status cells.
void SampleLibraryDialog::rebuildModel()
{
    m_model->clear();
    m_model->setHorizontalHeaderLabels({ tr("Name"), tr("Status"), tr("Description") });
    for (const SampleType& type : kTypes) {
        const QString letter = QString::fromLatin1(type.letter);
        QStandardItem* group = nullptr;
        // The heading is made when the first entry of its type turns up, so a type without entries
        // leaves no empty group.
        auto ensureGroup = [&] {
            if (!group) {
                const QList<QStandardItem*> row = groupRow(tr(type.name), m_sampleTree->font());
                m_model->appendRow(row);
                group = row[0];
            }
        };
        for (int i = 0; i < m_catalog.samples.size(); ++i) {
            if (m_catalog.samples[i].type != letter)
                continue;
            ensureGroup();
            addEntryRow(group, m_catalog.samples[i], i);
        }
        // Added after the catalogue's own samples of this type, with -1 in place of an index. Its
        // group therefore exists even when the catalogue is empty.
        if (letter == m_generatedEntry.type) {
            ensureGroup();
            addEntryRow(group, m_generatedEntry, -1);
        }
    }
    m_sampleTree->expandAll();
    // Put off until the event loop runs again, so that the width is measured after the pending
    // layout work. The name column gets at most 60 percent: in a tree 800 wide, a name needing 600
    // is cut to 480, which leaves room for the description.
    QTimer::singleShot(0, this, [this] {
        m_sampleTree->resizeColumnToContents(0);
        const int cap = static_cast<int>(m_sampleTree->width() * 0.6);
        if (m_sampleTree->columnWidth(0) > cap)
            m_sampleTree->setColumnWidth(0, cap);
        m_sampleTree->resizeColumnToContents(1);
    });
}

void SampleLibraryDialog::addEntryRow(QStandardItem* group, const SampleCatalogEntry& entry, int index)
{
    // A negative index marks the generated entry. It has no file name, so its title is shown; a
    // sample shows its file name and keeps the title for the tooltip.
    const bool generated = index < 0;
    auto* name = new QStandardItem(generated ? entry.title : entry.url);
    name->setToolTip(generated ? entry.description : entry.title);
    auto* status = new QStandardItem;
    auto* description = new QStandardItem(entry.description);
    description->setToolTip(entry.description);
    for (QStandardItem* item : { name, status, description }) {
        // Setting the flags anew also drops the editable and drag flags that a standard item has
        // by default.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Readers test whether the generated role is present, not its value, so it must stay unset
        // on sample rows.
        if (generated)
            item->setData(1, kGeneratedRole);
        else
            item->setData(index, kIndexRole);
    }
    group->appendRow({ name, status, description });
    if (!generated)
        m_statusItems[index] = status;
}

// Asks the store for the sample's state, caches it in m_states and updates the status cell. The
// buttons are not touched, so a caller that stays in the dialog follows it with updateStatus. An
// index out of range, such as -1, is ignored.
void SampleLibraryDialog::refreshState(int index)
{
    if (index < 0 || index >= m_catalog.samples.size())
        return;
    const SampleState state = sampleStore().state(m_catalog.samples[index]);
    m_states[index] = state;
    // Null for a sample whose type is not listed, since it never got a row.
    if (QStandardItem* item = m_statusItems[index]) {
        switch (state) {
        case SampleState::Changed:
            item->setText(tr("Changed"));
            item->setToolTip(tr("Changed since it was downloaded. Restore Original puts the library's version back."));
            break;
        case SampleState::Downloaded:
            item->setText(tr("Downloaded"));
            item->setToolTip({});
            break;
        case SampleState::Missing:
            // The text is cleared as well, because a sample may have been downloaded earlier and
            // its file removed since.
            item->setText({});
            item->setToolTip({});
            break;
        }
    }
    m_sampleTree->resizeColumnToContents(1);
}

// Gives the entries that have a row: the samples of listed types, then the generated one. The
// filter bars are worked out from this list, so they offer no tag or type that leads to nothing in
// the tree.
QList<SampleCatalogEntry> SampleLibraryDialog::allEntries() const
{
    QList<SampleCatalogEntry> entries;
    for (const SampleCatalogEntry& entry : m_catalog.samples) {
        if (isListedType(entry.type))
            entries.append(entry);
    }
    entries.append(m_generatedEntry);
    return entries;
}

void SampleLibraryDialog::buildFilterBars()
{
    const QList<SampleCatalogEntry> entries = allEntries();
    for (const SampleType& type : kTypes) {
        const QString letter = QString::fromLatin1(type.letter);
        if (std::none_of(entries.begin(), entries.end(), [&](const SampleCatalogEntry& e) { return e.type == letter; }))
            continue;
        auto* button = new QToolButton(m_typeBar);
        button->setCheckable(true);
        button->setText(tr(type.name));
        button->setToolTip(tr(type.description));
        m_typeBar->layout()->addWidget(button);
        m_typeButtons.append({ letter, button });
        connect(button, &QToolButton::toggled, this, &SampleLibraryDialog::applyFilter);
    }
    // A single type leaves nothing to choose between, so the bar is hidden. This happens with an
    // empty catalogue, where the generated entry alone supplies a type.
    m_typeBar->setVisible(m_typeButtons.size() >= 2);

    // Declared tags come first in catalogue order, then tags found just on entries, sorted. With
    // "speech" and "music" declared and entries carrying "music", "zither" and "alto", the buttons
    // are music, alto, zither; "speech" gets none because no entry carries it.
    QStringList order;
    for (const SampleCatalogTag& tag : m_catalog.tags) {
        if (!order.contains(tag.id))
            order.append(tag.id);
    }
    QStringList undeclared;
    for (const SampleCatalogEntry& entry : entries) {
        for (const QString& tag : entry.tags) {
            if (!order.contains(tag) && !undeclared.contains(tag))
                undeclared.append(tag);
        }
    }
    std::sort(undeclared.begin(), undeclared.end());
    order += undeclared;

    for (const QString& tag : order) {
        if (std::none_of(entries.begin(), entries.end(), [&](const SampleCatalogEntry& e) { return e.tags.contains(tag); }))
            continue;
        auto* button = new QToolButton(m_tagBar);
        button->setCheckable(true);
        button->setText(m_catalog.tagLabel(tag));
        m_tagBar->layout()->addWidget(button);
        m_tagButtons.append({ tag, button });
        connect(button, &QToolButton::toggled, this, &SampleLibraryDialog::applyFilter);
    }
}

// Reads the checked buttons and brings rows, headings, tag buttons, selection and status into line
// with them. It runs once from the constructor and again at each toggle, and works from the button
// states alone, so it can be called at any time after the bars are built.
void SampleLibraryDialog::applyFilter()
{
    QSet<QString> types, tags;
    for (const auto& [letter, button] : m_typeButtons) {
        if (button->isChecked())
            types.insert(letter);
    }
    for (const auto& [tag, button] : m_tagButtons) {
        if (button->isChecked())
            tags.insert(tag);
    }

    m_visibleCount = 0;
    for (int g = 0; g < m_model->rowCount(); ++g) {
        QStandardItem* group = m_model->item(g);
        int shown = 0;
        for (int r = 0; r < group->rowCount(); ++r) {
            const QStandardItem* item = group->child(r);
            // The generated role has to be tested first: that row has no index, and toInt() on the
            // missing value would give 0, the first sample.
            const SampleCatalogEntry& entry = item->data(kGeneratedRole).isValid()
                ? m_generatedEntry
                : m_catalog.samples[item->data(kIndexRole).toInt()];
            const bool passes = SampleCatalog::matches(entry, types, tags);
            m_sampleTree->setRowHidden(r, group->index(), !passes);
            // A bool adds 1 or 0, so this counts the rows that pass; a group with a count of 0 is
            // hidden with its heading.
            shown += passes;
        }
        m_sampleTree->setRowHidden(g, QModelIndex(), shown == 0);
        m_visibleCount += shown;
    }

    const QList<SampleCatalogEntry> entries = allEntries();
    bool anyTagShown = false;
    for (const auto& [tag, button] : m_tagButtons) {
        const bool checked = button->isChecked();
        // Two questions for each tag: does an entry carry it when matched with the chosen types
        // and no tags, and does one still carry it under the full filter? The first decides
        // whether the button shows, the second whether it can be pressed.
        bool carriedByType = false, carriedByFilter = false;
        for (const SampleCatalogEntry& entry : entries) {
            if (!entry.tags.contains(tag))
                continue;
            carriedByType = carriedByType || SampleCatalog::matches(entry, types, {});
            carriedByFilter = carriedByFilter || SampleCatalog::matches(entry, types, tags);
        }
        // A checked button stays visible and enabled whatever the entries say; otherwise the user
        // could not switch it off again.
        button->setVisible(checked || carriedByType);
        button->setEnabled(checked || carriedByFilter);
        anyTagShown = anyTagShown || checked || carriedByType;
    }
    m_tagBar->setVisible(anyTagShown);

    // Hiding a row does not deselect it. Without this step Open and Restore Original would act on
    // a sample that is no longer in sight.
    const QModelIndexList selected = m_sampleTree->selectionModel()->selectedRows(0);
    if (!selected.isEmpty()) {
        const QModelIndex row = selected.first();
        if (m_sampleTree->isRowHidden(row.row(), row.parent())
            || m_sampleTree->isRowHidden(row.parent().row(), row.parent().parent())) {
            m_sampleTree->selectionModel()->clearSelection();
            // The current index is separate from the selection and is dropped too, so that the
            // keyboard does not carry on from a hidden row.
            m_sampleTree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    // Needed even when the selection did not change, because the number of visible samples may
    // have.
    updateStatus();
}

// Gives -1 both for no selection and for the generated row, so callers that treat the two
// differently ask generatedRowSelected first.
int SampleLibraryDialog::selectedSampleIndex() const
{
    const QModelIndexList selected = m_sampleTree->selectionModel()->selectedRows(0);
    if (selected.isEmpty() || selected.first().data(kGeneratedRole).isValid())
        return -1;
    const QVariant index = selected.first().data(kIndexRole);
    return index.isValid() ? index.toInt() : -1;
}

bool SampleLibraryDialog::generatedRowSelected() const
{
    const QModelIndexList selected = m_sampleTree->selectionModel()->selectedRows(0);
    return !selected.isEmpty() && selected.first().data(kGeneratedRole).isValid();
}

// Units are powers of 1024: 1572864 bytes give "1.5 MB" and 524288 give "512 KB". The unit is
// chosen before rounding, so one byte below a megabyte reads "1024 KB", and a few bytes read "0
// KB".
QString SampleLibraryDialog::sizeText(int64_t bytes)
{
    const double megabytes = static_cast<double>(bytes) / 1048576.0;
    if (megabytes >= 1.0)
        return QStringLiteral("%1 MB").arg(megabytes, 0, 'f', 1);
    return QStringLiteral("%1 KB").arg(static_cast<double>(bytes) / 1024.0, 0, 'f', 0);
}

QString SampleLibraryDialog::durationText(double seconds)
{
    // Rounded before the split, so 59.6 seconds become 60 and read "1:00", not "0:60". Minutes are
    // not carried into hours: 3725 seconds read "62:05".
    const long total = std::lround(seconds);
    return QStringLiteral("%1:%2").arg(total / 60).arg(total % 60, 2, 10, QLatin1Char('0'));
}

// Sets the two action buttons and the status text from the selection and the cached states; it
// does not look at the disk. Restoring is offered for a changed sample alone.
void SampleLibraryDialog::updateStatus()
{
    const int index = selectedSampleIndex();
    m_restoreButton->setEnabled(index >= 0 && m_states[index] == SampleState::Changed);
    if (generatedRowSelected()) {
        m_openButton->setEnabled(true);
        m_statusLabel->setText(tr("Generated on this computer - no download"));
    } else if (index >= 0) {
        const SampleCatalogEntry& entry = m_catalog.samples[index];
        m_openButton->setEnabled(true);
        const QString format = entry.format.toUpper();
        // A duration of zero or less counts as unknown and is left out, as for a file that has no
        // playing time.
        if (entry.durationSec <= 0.0)
            m_statusLabel->setText(tr("%1  ·  %2").arg(format, sizeText(entry.bytes)));
        else
            m_statusLabel->setText(tr("%1  ·  %2  ·  %3").arg(format, durationText(entry.durationSec), sizeText(entry.bytes)));
    } else {
        m_openButton->setEnabled(false);
        m_statusLabel->setText(tr("%n sample(s)", nullptr, m_visibleCount));
    }
}

void SampleLibraryDialog::onDoubleClicked(const QModelIndex&)
{
    // Goes by the selection, not by the index passed in. Headings cannot be selected, so a double
    // click on one with nothing selected does nothing.
    if (generatedRowSelected() || selectedSampleIndex() >= 0)
        openSelected();
}

void SampleLibraryDialog::openSelected()
{
    if (generatedRowSelected()) {
        openClockDriftGenerator();
        return;
    }
    const int index = selectedSampleIndex();
    if (index < 0)
        return;
    // The file may have been deleted or edited since the state was cached, so the disk is asked
    // again before deciding on a download. A changed copy is opened as it is, not replaced.
    refreshState(index);
    if (m_states[index] == SampleState::Missing) {
        const bool downloaded = downloadSample(this, m_catalog.samples[index]);
        // Read again after a failure too, so the row shows what is really on disk; the dialog then
        // stays open for another try.
        refreshState(index);
        updateStatus();
        if (!downloaded)
            return;
    }
    // Set before accept(), so that the path is in place when the dialog finishes.
    m_fileToOpen = sampleStore().localPath(m_catalog.samples[index]);
    accept();
}

// The host makes the video and returns its path. An empty path leaves this dialog open with
// nothing chosen.
void SampleLibraryDialog::openClockDriftGenerator()
{
    SampleLibraryHost* host = SampleLibraryHost::installed();
    if (!host)
        return;
    const QString path = host->generateClockDriftReference(this);
    if (path.isEmpty())
        return;
    m_fileToOpen = path;
    accept();
}

// Replaces a changed copy in three steps: make sure it is not open, move it to the trash, download
// the library's version. The order matters, because the user's copy must be out of the way and
// recoverable before a new file takes its name.
void SampleLibraryDialog::restoreOriginal()
{
    const int index = selectedSampleIndex();
    if (index < 0 || m_states[index] != SampleState::Changed)
        return;
    const SampleCatalogEntry entry = m_catalog.samples[index];
    const QString path = sampleStore().localPath(entry);
    if (isOpenInApp(path)) {
        QMessageBox::information(this, windowTitle(), tr("\"%1\" is open. Close it first, then restore the original.").arg(entry.url));
        return;
    }
    // If the move fails, nothing is downloaded, so the changed copy is not overwritten.
    if (!IO::moveToTrash(path)) {
        QMessageBox::warning(this, windowTitle(),
            tr("Your copy of \"%1\" could not be moved to the %2, so it was left as it is.").arg(entry.url, tr("Trash")));
        return;
    }
    downloadSample(this, entry);
    // Run whether or not the download worked. After a failure the old copy is already in the
    // trash, and reading the state from disk keeps the row from still saying "Changed".
    refreshState(index);
    updateStatus();
}
