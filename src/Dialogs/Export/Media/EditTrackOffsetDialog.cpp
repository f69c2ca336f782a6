/*
 * Edits where each audio track and the video of the active document start on the timeline. The
 * document holds the offsets, in sample frames; the dialog converts them to the chosen unit for
 * display and converts input back. An edit goes to the document first, then refreshStarts() reads
 * the offsets again and updates buttons and hint. When the set of streams changes,
 * rebuildStreams(), fillStreamList(), updateVideoUnit() and refreshStarts() run in that order,
 * since each uses what the ones before it set up. Without a document the list is empty and the
 * actions do nothing.
 */
#include "Dialogs/Export/Media/EditTrackOffsetDialog.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Base/ShowRaised.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Window/RhiRenderPause.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Video/DocumentVideoStore.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"
#include "Widgets/Tables/NumericItemDelegate.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <map>
#include <mutex>

namespace {

// Metres per second, in air at room temperature. A distance of 2 m is a delay of about 5.83 ms, or
// 280 frames at 48000 Hz.
constexpr double kSpeedOfSound = 343.0;

// Clamped before the cast, because converting a double that does not fit into int32_t is
// undefined. The amount field can get there: 1e7 ms at 384000 Hz are 3.84e9 frames.
int32_t roundToFrames(double value)
{
    const double rounded = std::round(value); // half away from zero
    return static_cast<int32_t>(std::clamp(rounded, double(INT32_MIN), double(INT32_MAX)));
}

} // namespace

// The one open dialog, or null. Set by the constructor and cleared by the destructor; it does not
// own the dialog, which deletes itself on closing.
EditTrackOffsetDialog* EditTrackOffsetDialog::s_instance = nullptr;

// If the dialog is already open it is only raised; checkMask is then ignored and the streams
// checked by the user stay checked.
EditTrackOffsetDialog* EditTrackOffsetDialog::showDialog(uint32_t checkMask)
{
    if (s_instance) {
        showRaised(s_instance);
        return s_instance;
    }
    MediaDialogHost* host = MediaDialogHost::installed();
    auto* dialog = new EditTrackOffsetDialog(host ? host->mainWindow() : nullptr, checkMask);
    dialog->show();
    return dialog;
}

EditTrackOffsetDialog::EditTrackOffsetDialog(QWidget* parent, uint32_t checkMask)
    : ModelessDialog(parent)
{
    // Stays null without an engine or an active session, or if the session is not a SessionHandle.
    // The methods that use m_document check for that.
    if (AppEngine* engine = AppEngine::current())
        m_document = dynamic_cast<SessionHandle*>(engine->getActiveSession());
    // Has to exist before buildForm(), which hands it to the tree view.
    m_model = new QStandardItemModel(this);
    s_instance = this;
    buildForm();
    m_delegate = new NumericItemDelegate(m_streamList);
    m_streamList->setItemDelegateForColumn(1, m_delegate);

    enableToolTipWrapping(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::Tool);
    setWindowIcon(getThemedIcon(getIconTile(2), 9));

    // The amount cannot be negative; the Earlier and Later buttons supply the direction.
    m_amount->init(NumericUnit::None, 3, NumericScale::Linear, 0.0, 1e7, 10.0, 1.0);
    m_distance->init(NumericUnit::Metre, 2, NumericScale::Linear, 0.0, 1000.0, 2.0, 0.1);
    m_unitCombo->addItem(tr("ms"), int(Milliseconds));
    m_unitCombo->addItem(tr("samples"), int(Samples));
    // m_unit is the unit the amount is shown in at present. It is kept apart from the combo box
    // because onUnitChanged() still needs the old unit after the combo box has moved on.
    m_unit = m_unitCombo->currentData().toInt();

    connect(m_model, &QStandardItemModel::itemChanged, this, &EditTrackOffsetDialog::onItemChanged);
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &EditTrackOffsetDialog::onUnitChanged);
    connect(m_amount, &NumericEditWidget::valueChanged, this, &EditTrackOffsetDialog::updateControls);
    connect(m_distance, &NumericEditWidget::valueChanged, this, &EditTrackOffsetDialog::updateDistanceHint);
    connect(m_earlierButton, &QPushButton::clicked, this,
        [this] { moveCheckedStreams(-valueToFrames(m_amount->spinBox()->value(), m_unit)); });
    connect(m_laterButton, &QPushButton::clicked, this,
        [this] { moveCheckedStreams(valueToFrames(m_amount->spinBox()->value(), m_unit)); });
    connect(m_distanceButton, &QPushButton::clicked, this, [this] {
        // Sound reaches a distant microphone late, so its stream has to move earlier: the delta is
        // negative.
        moveCheckedStreams(-roundToFrames(m_distance->spinBox()->value() / kSpeedOfSound * sampleRate()));
    });
    connect(m_zeroButton, &QPushButton::clicked, this, &EditTrackOffsetDialog::zeroAll);
    connect(m_autoAlignButton, &QPushButton::clicked, this, &EditTrackOffsetDialog::autoAlign);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    updateDistanceHint();
    rebuildStreams();
    // Bits for streams that the document does not have are dropped, so only after rebuildStreams()
    // is the mask to compare with known.
    fillStreamList(m_streamMask & checkMask);
    updateVideoUnit();
    refreshStarts();
    restoreWindowGeometry(this);
}

EditTrackOffsetDialog::~EditTrackOffsetDialog()
{
    // Leaves the pointer alone if it already refers to another dialog.
    if (s_instance == this)
        s_instance = nullptr;
}

void EditTrackOffsetDialog::buildForm()
{
    setObjectName(QStringLiteral("EditTrackOffsetDialog"));
    setWindowTitle(tr("Adjust Track Offsets"));
    resize(620, 460);
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);

    m_streamsCaption
        = named(new QLabel(tr("Check the streams to move. Click a Starts at value to edit it."), this),
            "m_streamsCaption");
    layout->addWidget(m_streamsCaption);
    m_streamList = named(new QTreeView(this), "m_streamList");
    m_streamList->setModel(m_model);
    m_streamList->setIndentation(14);
    // Together with the next two settings this keeps the user from collapsing the Audio and Video
    // groups, which fillStreamList() expands.
    m_streamList->setRootIsDecorated(false);
    m_streamList->setItemsExpandable(false);
    m_streamList->setExpandsOnDoubleClick(false);
    m_streamList->setUniformRowHeights(true);
    m_streamList->setAlternatingRowColors(true);
    m_streamList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_streamList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // CurrentChanged opens the editor as soon as a cell becomes the current one, so a single click
    // is enough to edit a start value.
    m_streamList->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
        | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_streamList);

    auto* placement = new QHBoxLayout;
    m_zeroButton = named(new QPushButton(tr("Start Every Stream at Zero"), this), "m_zeroButton");
    m_zeroButton->setToolTip(
        tr("Undo all alignment, including the import's, for every stream, checked or not."));
    m_autoAlignButton = named(new QPushButton(tr("Auto-Align Audio Tracks"), this), "m_autoAlignButton");
    m_autoAlignButton->setToolTip(tr("Align the first audio track to the second by cross-correlation, as Add "
                                     "Second Audio Track does. Needs two audio tracks."));
    placement->addWidget(m_zeroButton);
    placement->addWidget(m_autoAlignButton);
    placement->addStretch();
    layout->addLayout(placement);

    auto* byAmount = named(new QGroupBox(tr("Move By"), this), "m_byAmountBox");
    auto* amountRow = new QHBoxLayout(byAmount);
    m_amount = named(new NumericEditWidget(byAmount), "m_amount");
    m_amount->setToolTip(tr("How far to move the checked streams."));
    m_unitCombo = named(new QComboBox(byAmount), "m_unit");
    m_unitCombo->setToolTip(tr("Unit of the amount. Changing it converts the amount."));
    m_earlierButton = named(new QPushButton(tr("Earlier"), byAmount), "m_earlierButton");
    m_earlierButton->setToolTip(tr("Move the checked streams earlier on the timeline."));
    m_laterButton = named(new QPushButton(tr("Later"), byAmount), "m_laterButton");
    m_laterButton->setToolTip(tr("Move the checked streams later on the timeline."));
    amountRow->addWidget(m_amount);
    amountRow->addWidget(m_unitCombo);
    amountRow->addStretch();
    amountRow->addWidget(m_earlierButton);
    amountRow->addWidget(m_laterButton);
    layout->addWidget(byAmount);

    auto* byDistance = named(new QGroupBox(tr("Microphone Distance"), this), "m_byDistanceBox");
    auto* distanceRow = new QHBoxLayout(byDistance);
    distanceRow->addWidget(
        named(new QLabel(tr("Distance from the Sound Source:"), byDistance), "m_distanceCaption"));
    m_distance = named(new NumericEditWidget(byDistance), "m_distance");
    m_distance->setToolTip(tr("How far the microphone stood from what it recorded."));
    m_distanceHint = named(new QLabel(byDistance), "m_distanceHint");
    m_distanceButton
        = named(new QPushButton(tr("Move Earlier by This Delay"), byDistance), "m_distanceButton");
    m_distanceButton->setToolTip(
        tr("Move the checked streams earlier by the time sound takes to travel this distance."));
    distanceRow->addWidget(m_distance);
    distanceRow->addWidget(m_distanceHint);
    distanceRow->addStretch();
    distanceRow->addWidget(m_distanceButton);
    layout->addWidget(byDistance);

    m_hint = named(new QLabel(this), "m_hint");
    m_hint->setWordWrap(false);
    layout->addWidget(m_hint);

    auto* buttons = new QDialogButtonBox(this);
    m_closeButton = named(buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole), "m_closeButton");
    m_closeButton->setDefault(true);
    DialogHelpButton::addToButtonBox(buttons, "ref-io-project-media#ref-io-adjust-track-offsets");
    layout->addWidget(buttons);
}

// Zero stands for no document. The conversions test for a rate below 1 before they divide, and a
// distance multiplied by zero gives no frames, which disables its button.
double EditTrackOffsetDialog::sampleRate() const
{
    return m_document ? double(m_document->fileManager().getSampleRate()) : 0.0;
}

// Zero means that there is no video or no host to ask; updateVideoUnit() then withdraws the video
// frames unit.
double EditTrackOffsetDialog::videoFrameRate() const
{
    MediaDialogHost* host = MediaDialogHost::installed();
    if (!m_document || !host || !m_document->hasVideo())
        return 0.0;
    return host->videoFrameRate(*m_document);
}

// At 48000 Hz and 24 video frames per second, 24000 frames are 500 ms, 24000 samples or 12 video
// frames. An unknown rate or unit gives 0 instead of a division by zero.
double EditTrackOffsetDialog::framesToValue(int64_t frames, int unit) const
{
    const double rate = sampleRate();
    if (rate < 1.0)
        return 0.0;
    switch (unit) {
    case Milliseconds:
        return double(frames) * 1000.0 / rate;
    case Samples:
        return double(frames);
    case VideoFrames: {
        const double fps = videoFrameRate();
        return fps > 0.0 ? fps * double(frames) / rate : 0.0;
    }
    default:
        return 0.0;
    }
}

// The reverse of framesToValue(), rounded to whole frames, so a value may come back slightly
// changed: 1 ms at 44100 Hz is 44.1 frames, stored as 44 and shown again as 0.998 ms.
int32_t EditTrackOffsetDialog::valueToFrames(double value, int unit) const
{
    const double rate = sampleRate();
    if (rate < 1.0)
        return 0;
    switch (unit) {
    case Milliseconds:
        return roundToFrames(value / 1000.0 * rate);
    case Samples:
        return roundToFrames(value);
    case VideoFrames: {
        const double fps = videoFrameRate();
        return fps > 0.0 ? roundToFrames(value / fps * rate) : 0;
    }
    default:
        return 0;
    }
}

// The sign comes from the frame count and the number from its absolute value, which also gives
// later starts a plus: -480 frames at 48000 Hz read -10.000 ms. The unit text is taken from the
// combo box, so m_unit must already match its selection.
QString EditTrackOffsetDialog::formatStart(int32_t frames) const
{
    const double value = framesToValue(frames, m_unit);
    const QString number = numberLocale().toString(std::fabs(value), 'f', m_unit == Samples ? 0 : 3);
    const QString sign = frames > 0 ? QStringLiteral("+") : frames < 0 ? QStringLiteral("-") : QString();
    return tr("%1%2 %3").arg(sign, number, m_unitCombo->currentText());
}

// Reads the streams of the document into m_entries, audio tracks first and then the video. Bit i
// of the mask stands for track i, and the video has a bit of its own. The new entries have no list
// items yet, so fillStreamList() has to follow.
void EditTrackOffsetDialog::rebuildStreams()
{
    m_entries.clear();
    m_streamMask = 0;
    if (!m_document)
        return;
    FileSessionImplementation& document = m_document->document();
    m_streamMask = uint32_t(document.streamBits());
    for (int i = 0; i < document.trackCount(); ++i) {
        if (m_streamMask & (1u << i)) {
            StreamEntry entry;
            entry.kindBit = 1u << i;
            entry.name = document.trackDisplayName(i);
            m_entries.push_back(entry);
        }
    }
    if (m_streamMask & VideoStream) {
        StreamEntry entry;
        entry.kindBit = VideoStream;
        entry.isVideo = true;
        entry.name = videoStreamName();
        m_entries.push_back(entry);
    }
}

// Uses the file name if exactly one video file has a path. With none or several, no single name
// would fit and the general word is used.
QString EditTrackOffsetDialog::videoStreamName() const
{
    DocumentVideoStore* store = m_document && m_document->hasVideo() ? m_document->videoMedia() : nullptr;
    if (!store)
        return tr("Video");
    // Held over the whole scan, so that the list of files and the lookups for each of them belong
    // together.
    const std::lock_guard<FileManagerBase::Mutex> lock(store->mutex());
    std::map<int32_t, int32_t> lengths;
    uint32_t next = 0;
    store->fileSizes(lengths, next);
    QString path;
    int withPath = 0;
    for (const auto& entry : lengths) {
        if (!store->hasFile(entry.first))
            continue;
        const QString candidate = store->filePathOf(entry.first);
        if (candidate.isEmpty())
            continue;
        ++withPath;
        // Overwritten by each file with a path, but used only if there was just one.
        path = candidate;
    }
    return withPath == 1 ? QFileInfo(path).fileName() : tr("Video");
}

// Builds the rows anew from m_entries and checks those whose bit is in checkMask. The start cells
// stay empty until refreshStarts() fills them.
void EditTrackOffsetDialog::fillStreamList(uint32_t checkMask)
{
    // Restored at the end rather than cleared, so that a call made during another update leaves
    // the flag set.
    const bool wasUpdating = m_updating;
    m_updating = true;
    // Deletes all items, including those the entries pointed to, along with the columns and
    // headers. The loop below gives each entry new items.
    m_model->clear();
    m_model->setColumnCount(2);
    m_model->setHorizontalHeaderLabels({ tr("Name"), tr("Starts at") });
    QFont bold = m_streamList->font();
    bold.setWeight(QFont::Bold);
    for (const bool video : { false, true }) {
        QStandardItem* group = nullptr;
        for (StreamEntry& entry : m_entries) {
            if (entry.isVideo != video)
                continue;
            // The heading is created with the first stream of its kind, so a document without
            // video gets no empty Video group.
            if (!group) {
                group = new QStandardItem(video ? tr("Video") : tr("Audio"));
                group->setFlags(Qt::ItemIsEnabled);
                group->setFont(bold);
                m_model->appendRow(group);
                // Spanning works on a row of the model, so the heading must have been appended
                // already.
                m_streamList->setFirstColumnSpanned(group->row(), QModelIndex(), true);
            }
            entry.nameItem = new QStandardItem(entry.name);
            entry.nameItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            entry.nameItem->setCheckState((entry.kindBit & checkMask) ? Qt::Checked : Qt::Unchecked);
            entry.startItem = new QStandardItem;
            entry.startItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            entry.startItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            entry.startItem->setToolTip(
                toRichToolTip(tr("Where this stream starts on the timeline, in the Move By "
                                 "unit. Negative values cut off its beginning. Click to edit.")));
            // The model takes ownership here. The entries keep plain pointers, valid until the
            // next clear().
            group->appendRow({ entry.nameItem, entry.startItem });
        }
    }
    m_streamList->expandAll();
    // The modes are set by column index, so the columns must exist by now.
    m_streamList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_streamList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_streamList->header()->setStretchLastSection(false);
    m_updating = wasUpdating;
}

// Offers video frames as a unit only while a frame rate is known. Removing the unit while it is
// selected moves the combo box to another entry and so runs onUnitChanged(), which refreshes the
// cells; the entries and their items must be complete before this is called.
void EditTrackOffsetDialog::updateVideoUnit()
{
    const bool hasFrames = videoFrameRate() > 0.0;
    const int index = m_unitCombo->findData(int(VideoFrames));
    if (hasFrames && index < 0)
        m_unitCombo->addItem(tr("video frames"), int(VideoFrames));
    else if (!hasFrames && index >= 0)
        m_unitCombo->removeItem(index);
}

// Rereads each offset from the document, so after a refused edit the cells show what really
// applies.
void EditTrackOffsetDialog::refreshStarts()
{
    // Each setData() below makes the model emit itemChanged, which onItemChanged() would otherwise
    // take for an edit by the user.
    m_updating = true;
    for (const StreamEntry& entry : m_entries) {
        QStandardItem* cell = entry.startItem;
        if (!cell)
            continue;
        const int32_t frames = m_document ? m_document->document().streamOffset(int32_t(entry.kindBit)) : 0;
        // The display text carries the sign and the unit. The plain number, in the same unit, goes
        // into a role of its own, which onStartEdited() reads back.
        cell->setData(m_document ? formatStart(frames) : QString(), Qt::DisplayRole);
        cell->setData(framesToValue(frames, m_unit), NumericValueRole);
        cell->setData(-1e9, NumericMinimumRole);
        cell->setData(1e9, NumericMaximumRole);
        cell->setData(1.0, NumericStepRole);
        cell->setData(m_unit == Samples ? 0 : 3, NumericDecimalsRole);
        cell->setData(
            int(m_unit == Milliseconds ? NumericUnit::Millisecond : NumericUnit::None), NumericUnitRole);
        cell->setData(false, NumericLogScaleRole);
        cell->setData(m_document == nullptr, NumericReadOnlyRole);
    }
    m_updating = false;
    // Also rewrites the hint, so a message about a result must be set after refreshStarts(), not
    // before.
    updateControls();
}

uint32_t EditTrackOffsetDialog::checkedMask() const
{
    uint32_t checked = 0;
    for (const StreamEntry& entry : m_entries) {
        if (entry.nameItem && entry.nameItem->checkState() == Qt::Checked)
            checked |= entry.kindBit;
    }
    return checked;
}

void EditTrackOffsetDialog::updateControls()
{
    const uint32_t checked = checkedMask();
    // Offsets matter only relative to other streams, so at least one stream must be checked and at
    // least one left out.
    const bool movable = !m_entries.empty() && m_document && checked != 0 && checked != m_streamMask;
    // Tested in frames, not by the number typed: 0.01 ms at 48000 Hz is 0.48 frames, which rounds
    // to no move at all.
    const bool amount = valueToFrames(m_amount->spinBox()->value(), m_unit) != 0;
    const bool distance = roundToFrames(m_distance->spinBox()->value() / kSpeedOfSound * sampleRate()) != 0;
    m_earlierButton->setEnabled(movable && amount);
    m_laterButton->setEnabled(movable && amount);
    m_distanceButton->setEnabled(movable && distance);

    // Looks at all streams, checked or not, because zeroAll() also resets all of them.
    bool anyOffset = false;
    for (const StreamEntry& entry : m_entries)
        anyOffset
            = anyOffset || (m_document && m_document->document().streamOffset(int32_t(entry.kindBit)) != 0);
    m_zeroButton->setEnabled(m_document && anyOffset);
    m_autoAlignButton->setEnabled(m_document && m_document->secondTrackHasAudio());

    if (!m_document)
        m_hint->setText(tr("No file is open."));
    else if (checked == 0)
        m_hint->setText(tr("Check at least one stream to move."));
    else if (checked == m_streamMask)
        m_hint->setText(tr("Every stream is checked, so there is nothing left for them to move against."));
    else
        m_hint->clear();
}

// Shows the delay for the distance, 5.8 ms for 2 m. It does not depend on the sample rate, so it
// is also right without a document.
void EditTrackOffsetDialog::updateDistanceHint()
{
    m_distanceHint->setText(tr("= %1 ms").arg(
        numberLocale().toString(m_distance->spinBox()->value() / kSpeedOfSound * 1000.0, 'f', 1)));
    updateControls();
}

// Column 0 holds the check boxes, which only affect the buttons and the hint. A change in column 1
// is a new start value for the document.
void EditTrackOffsetDialog::onItemChanged(QStandardItem* item)
{
    if (m_updating)
        return;
    if (item->column() == 0)
        updateControls();
    else
        onStartEdited(item);
}

void EditTrackOffsetDialog::onStartEdited(QStandardItem* item)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
        [item](const StreamEntry& entry) { return entry.startItem == item; });
    if (found == m_entries.end() || !m_document)
        return;
    const int32_t frames = valueToFrames(item->data(NumericValueRole).toDouble(), m_unit);
    FileSessionImplementation& document = m_document->document();
    // The value may differ from the old one and still round to the same frame: 10.0001 ms at 48000
    // Hz is again 480 frames. The document is then left alone and the cell gets its regular text
    // back.
    if (frames == document.streamOffset(int32_t(found->kindBit))) {
        refreshStarts();
        return;
    }
    const bool done = document.setStreamPlacements({ { int32_t(found->kindBit), frames } });
    // Comes before the message, because the refresh would overwrite it.
    refreshStarts();
    if (!done)
        showFailure();
}

void EditTrackOffsetDialog::showFailure()
{
    m_hint->setText(tr("Could not adjust the offset. See the log for details."));
}

// Closes an open cell editor and commits its value, which reaches onStartEdited() through
// itemChanged like any other edit.
void EditTrackOffsetDialog::commitEditor()
{
    if (m_delegate)
        m_delegate->commitAndCloseEditor();
}

void EditTrackOffsetDialog::onUnitChanged()
{
    const int unit = m_unitCombo->currentData().toInt();
    // The number in the field still belongs to the old unit, so it is converted before m_unit
    // changes. 10 ms at 48000 Hz become 480 frames and are shown as 480 samples.
    const int32_t frames = valueToFrames(m_amount->spinBox()->value(), m_unit);
    m_unit = unit;
    const int decimals = unit == Milliseconds ? 3 : 0;
    m_amount->init(
        NumericUnit::None, decimals, NumericScale::Linear, 0.0, 1e7, framesToValue(frames, unit), 1.0);
    commitEditor();
    refreshStarts();
}

// Moves the checked streams together by delta frames; negative means earlier. They go to the
// document in one call, so they keep their positions relative to each other.
void EditTrackOffsetDialog::moveCheckedStreams(int32_t delta)
{
    if (delta == 0 || !m_document)
        return;
    const bool done = m_document->document().moveStreams(int32_t(checkedMask()), delta);
    refreshStarts();
    if (!done)
        showFailure();
}

// Resets all streams whatever is checked.
void EditTrackOffsetDialog::zeroAll()
{
    if (!m_document)
        return;
    // An open editor is committed first; if it were committed after the reset, its value would
    // bring an offset back.
    commitEditor();
    const bool done = m_document->document().resetStreamPlacements();
    refreshStarts();
    if (!done)
        showFailure();
}

// Measures the lag between the two audio tracks and reports it in the hint. A value still being
// edited is committed before the measurement, so that it cannot overwrite the result later.
void EditTrackOffsetDialog::autoAlign()
{
    if (!m_document || !m_document->secondTrackHasAudio())
        return;
    commitEditor();
    if (AppEngine* engine = AppEngine::current())
        engine->stopRecordingAndPlayback(false);
    FileSessionImplementation& document = m_document->document();
    LagEstimate result;
    {
        // The block ends both objects before the list is refreshed. The pause is declared first
        // and so outlasts the progress dialog.
        RhiRenderPause pause;
        FileProgressDialog progress(FileProgressDialog::AutoAlign, this);
        progress.setFileName(document.trackDisplayName(0));
        // Any lag it measures is applied, as one edit.
        result = m_document->autoAlign(&progress);
        progress.finished(result.valid);
    }
    // The refresh rewrites the hint, so the result is shown after it.
    refreshStarts();
    showAlignResult(result);
}

// Cancelling is tested first, so a cancelled run is reported as such whatever else the result
// holds. A valid lag of zero means that the tracks already match, which is not the same as finding
// no match.
void EditTrackOffsetDialog::showAlignResult(const LagEstimate& result)
{
    if (result.cancelled) {
        m_hint->setText(tr("Auto-align was canceled. Nothing changed."));
    } else if (result.valid && result.lag != 0) {
        const double rate = sampleRate();
        // A positive lag is reported as later: 480 frames at 48000 Hz read as 10.0 ms later. The
        // test keeps an unknown rate from being used as a divisor.
        const double ms = rate < 1.0 ? 0.0 : double(result.lag) * 1000.0 / rate;
        m_hint->setText(
            tr("Auto-aligned: %1 now starts %2 ms %3. Confidence %4%.")
                .arg(m_document->document().trackDisplayName(0),
                    numberLocale().toString(std::fabs(ms), 'f', 1), ms > 0 ? tr("later") : tr("earlier"))
                .arg(int(std::round(double(result.confidence) * 100.0))));
    } else if (result.valid) {
        m_hint->setText(tr("The audio tracks are already aligned."));
    } else {
        m_hint->setText(tr("The two audio tracks do not appear to correlate. Nothing changed."));
    }
}

// Follows a change of the active session. The same document again changes nothing, so the checks
// survive; a new one starts with only its first track checked, if it has one. A null session or
// one of another type empties the list.
void EditTrackOffsetDialog::setSession(FileSession* session)
{
    auto* document = dynamic_cast<SessionHandle*>(session);
    if (document == m_document)
        return;
    m_document = document;
    rebuildStreams();
    fillStreamList(m_streamMask & FirstTrack);
    updateVideoUnit();
    refreshStarts();
}

void EditTrackOffsetDialog::sessionClosing(FileSession* session)
{
    if (!m_document || session != static_cast<FileSession*>(m_document))
        return;
    // The pointer is dropped before the rebuild, which then finds no document: the list becomes
    // empty, the actions are disabled and the hint says that no file is open.
    m_document = nullptr;
    rebuildStreams();
    fillStreamList(0);
    updateVideoUnit();
    refreshStarts();
}

// Called after changes to a document; those to other documents are ignored.
void EditTrackOffsetDialog::dataModified(FileSession* session)
{
    if (!m_document || session != static_cast<FileSession*>(m_document))
        return;
    // With the same set of streams only the offsets can need an update, so the items stay and with
    // them the checks and the selection.
    if (uint32_t(m_document->document().streamBits()) == m_streamMask) {
        refreshStarts();
        return;
    }
    // Collected before rebuildStreams(), which clears the entries that lead to the check boxes. It
    // is masked with the new streams afterwards: if bits 1 and 2 were checked and the stream of
    // bit 2 is gone, bit 1 remains.
    const uint32_t checked = checkedMask();
    rebuildStreams();
    fillStreamList(checked & m_streamMask);
    updateVideoUnit();
    refreshStarts();
}

void EditTrackOffsetDialog::enterEvent(QEnterEvent* event)
{
    setUICursor(0);
    ModelessDialog::enterEvent(event);
}

// The geometry is saved while the window is still open, for the constructor to restore the next
// time. The Close button gets here through reject().
void EditTrackOffsetDialog::done(int result)
{
    saveWindowGeometry(this);
    ModelessDialog::done(result);
}
