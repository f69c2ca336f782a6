/*
 * Shows which files on disk a document depends on, grouped by where they live, with details and
 * actions for the selected one. The constructor does the whole job in order: build the widgets,
 * learn the cache, temporary and project folders, collect entries from the stores, then turn them
 * into a tree. Tree items carry an index into m_entries, and selectedEntry() maps the current row
 * back through it for the buttons and the info pane. The list is a snapshot taken at construction.
 * Choosing to adjust offsets closes the dialog with its own result code and leaves the stream in
 * m_offsetStream.
 */
#include "Dialogs/Export/Project/ProjectMediaBrowser.h"

#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/FFmpeg/FFmpegCommandLine.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/DataManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "AudioFiles/Types/AudioFileTypes.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Video/DocumentVideoStore.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <sndfile.h>

#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <map>
#include <mutex>

namespace {

// Item data under this role is an index into m_entries, or -1 on a heading row.
constexpr int kEntryRole = Qt::UserRole + 1;
// The stream bit of the document's video.
constexpr uint32_t kVideoStream = 65536;

// Unknown codes give an empty string, which joinParts() later drops, so no placeholder shows up in
// the format text.
QString formatCodeName(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("16 bit");
    case 1:
        return QStringLiteral("24 bit");
    case 2:
        return QStringLiteral("32 bit float");
    default:
        return {};
    }
}

// A store can hold files that no block of the edit list refers to. The collectors use this scan to
// leave those out.
bool editListUsesFile(const DataManager& editList, int32_t file)
{
    for (const Block& block : editList.table().blocks) {
        if (block.filen == file)
            return true;
    }
    return false;
}

// The file numbers of a store, ascending.
std::vector<int32_t> fileNumbersOf(const FileManager& store)
{
    // The map keeps its keys sorted, which is where the ascending order comes from; the sizes are
    // not used.
    std::map<int32_t, int32_t> sizes;
    uint32_t next = 0;
    store.fileSizes(sizes, next);
    std::vector<int32_t> numbers;
    for (const auto& [number, size] : sizes)
        numbers.push_back(number);
    return numbers;
}

} // namespace

// The order of steps matters. The folders must be known before collectMedia(), because
// classifyPath() compares against them, and the labels must exist before fillSessionInfo() writes
// to them. A null document is allowed and leaves an empty list.
ProjectMediaBrowser::ProjectMediaBrowser(QWidget* parent, SessionHandle* document)
    : QDialog(parent)
    , m_document(document)
{
    m_model = new QStandardItemModel(this);
    buildForm();
    enableToolTipWrapping(this);
    m_mediaList->setModel(m_model);
    m_docPath->installEventFilter(this);
    m_selectedPath->installEventFilter(this);

    // Without an engine the cache folder stays empty; isInsideFolder() then answers false and no
    // file is classed as a working copy.
    if (AppEngine* engine = AppEngine::current())
        m_cacheFolder = normalizedPath(engine->getCacheFiles().cacheFolder());
    if (m_document) {
        m_tempFolder = normalizedPath(QString::fromStdString(m_document->constFileManager().getTempFolder()));
        if (m_document->isProject())
            m_projectFolder = normalizedPath(m_document->windowFilePath());
    }
    fillSessionInfo();
    collectMedia();
    buildMediaTree();

    // setModel() gives the view its selection model, so these connections have to come after it.
    // They also come after buildMediaTree(), whose initial selection therefore triggers nothing;
    // the explicit onSelectionChanged() call below fills the path and info pane for that first
    // row.
    connect(m_mediaList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ProjectMediaBrowser::onSelectionChanged);
    connect(m_mediaList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &ProjectMediaBrowser::onSelectionChanged);
    connect(m_revealButton, &QPushButton::clicked, this, &ProjectMediaBrowser::onShowInFolder);
    connect(m_copyPathButton, &QPushButton::clicked, this, &ProjectMediaBrowser::onCopyPath);
    connect(m_adjustOffsetButton, &QPushButton::clicked, this, &ProjectMediaBrowser::onAdjustTrackOffsets);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    onSelectionChanged();
    restoreWindowGeometry(this);
}

ProjectMediaBrowser::~ProjectMediaBrowser() = default;

void ProjectMediaBrowser::buildForm()
{
    setObjectName(QStringLiteral("ProjectMediaBrowser"));
    setWindowTitle(tr("Project Media"));
    resize(900, 620);
    setSizeGripEnabled(true);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");

    auto* session = named(new QGroupBox(tr("Session"), this), "m_sessionBox");
    auto* grid = named(new QGridLayout(session), "sessionLayout");
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    // Adds one caption and value pair to the grid and returns the value label, so the caller can
    // keep it in a member and adjust it.
    const auto row = [&](int r, const QString& caption, const char* captionName, const char* valueName) {
        grid->addWidget(named(new QLabel(caption, session), captionName), r, 0);
        auto* value = named(new QLabel(session), valueName);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, r, 1);
        return value;
    };
    m_docName = row(0, tr("Name:"), "m_nameCaption", "m_docName");
    QFont bold = m_docName->font();
    bold.setWeight(QFont::Bold);
    m_docName->setFont(bold);
    m_docPath = row(1, tr("Location:"), "m_locationCaption", "m_docPath");
    m_docPath->setWordWrap(false);
    // With the Ignored policy the text's length does not influence the layout, so a long path
    // cannot widen the dialog. The label takes the width it is given and setElidedText() shortens
    // the path to fit.
    m_docPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_docStorage = row(2, tr("Storage:"), "m_storageCaption", "m_docStorage");
    m_docStorage->setTextInteractionFlags(Qt::NoTextInteraction);
    m_docFormat = row(3, tr("Format:"), "m_formatCaption", "m_docFormat");
    m_docLength = row(4, tr("Length:"), "m_lengthCaption", "m_docLength");
    layout->addWidget(session);
    layout->addSpacing(4);
    layout->addWidget(named(new QLabel(tr("Media files"), this), "m_filesCaption"));

    m_mediaList = named(new QTreeView(this), "m_mediaList");
    m_mediaList->setIndentation(14);
    // Groups cannot be collapsed or expanded by the user: no root decoration, no interactive
    // expansion, no double-click. buildMediaTree() therefore has to expand everything itself, or
    // the file rows would be unreachable.
    m_mediaList->setRootIsDecorated(false);
    m_mediaList->setItemsExpandable(false);
    m_mediaList->setExpandsOnDoubleClick(false);
    m_mediaList->setUniformRowHeights(true);
    m_mediaList->setAlternatingRowColors(true);
    m_mediaList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_mediaList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_mediaList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_mediaList, 1);

    m_selectedPath = named(new QLabel(this), "m_selectedPath");
    m_selectedPath->setWordWrap(false);
    m_selectedPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Same policy as for the location label, for the same reason: this path is elided to the
    // label's width too.
    m_selectedPath->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_selectedPath);

    auto* infoBox = named(new QGroupBox(tr("Media Information"), this), "m_mediaInfoBox");
    auto* infoLayout = named(new QVBoxLayout(infoBox), "mediaInfoLayout");
    m_mediaInfo = named(new QPlainTextEdit(infoBox), "m_mediaInfo");
    m_mediaInfo->setReadOnly(true);
    infoLayout->addWidget(m_mediaInfo);
    layout->addWidget(infoBox);

    auto* buttons = named(new QHBoxLayout, "buttonLayout");
    auto* help = named(new QPushButton(tr("Help"), this), "m_helpButtonWin");
    help->setProperty("helpId", QStringLiteral("ref-io-project-media"));
    connect(help, &QPushButton::clicked, this,
        [this] { DialogHelpButton::openHelp(QStringLiteral("ref-io-project-media"), this); });
    buttons->addWidget(help);
    buttons->addStretch();
    m_revealButton = named(new QPushButton(tr("Show in Folder"), this), "m_revealButton");
    m_copyPathButton = named(new QPushButton(tr("Copy Path"), this), "m_copyPathButton");
    m_adjustOffsetButton = named(new QPushButton(tr("Adjust Track Offsets…"), this), "m_adjustOffsetButton");
    m_adjustOffsetButton->setToolTip(tr("Opens the offset editor with the selected file's stream checked."));
    m_closeButton = named(new QPushButton(tr("Close"), this), "m_closeButton");
    m_closeButton->setDefault(true);
    for (QPushButton* button : { m_revealButton, m_copyPathButton, m_adjustOffsetButton, m_closeButton })
        buttons->addWidget(button);
    layout->addLayout(buttons);
}

// Brings a path into the one form that the comparisons here rely on: absolute, cleaned, with
// forward slashes and no trailing slash. For example "/a/b/../c/" becomes "/a/c". A lone "/" is
// kept, and an empty path stays empty.
QString ProjectMediaBrowser::normalizedPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    QString result = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (result.size() >= 2 && result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// Both arguments must come from normalizedPath(), since this is a plain, case-sensitive text
// comparison. The added slash keeps siblings apart: "/tmp/ab/x.wav" starts with "/tmp/a" but not
// with "/tmp/a/". The folder itself counts as inside, and an empty folder contains nothing.
bool ProjectMediaBrowser::isInsideFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The first match wins, so the order of the tests decides. A path in the cache folder is a working
// copy even if the file is gone, while a vanished file in the temporary or project folder is
// reported as missing. If the temporary folder lay within the project, its files would count as
// temporary.
int ProjectMediaBrowser::classifyPath(const QString& path) const
{
    if (isInsideFolder(path, m_cacheFolder))
        return WorkingCopies;
    if (!QFileInfo::exists(path))
        return MissingFiles;
    if (isInsideFolder(path, m_tempFolder))
        return TemporaryFiles;
    if (isInsideFolder(path, m_projectFolder))
        return ProjectFiles;
    return ExternalFiles;
}

// Shortens paths within the project to start at the project's own name: with the project
// "/home/u/Show", the file "/home/u/Show/audio/a.wav" is shown as "Show/audio/a.wav". Other paths
// stay whole. The result is for display only; copying and revealing use the entry's full path.
QString ProjectMediaBrowser::displayPath(const QString& path) const
{
    if (path.isEmpty())
        return {};
    if (!m_projectFolder.isEmpty() && path.size() > m_projectFolder.size()
        && isInsideFolder(path, m_projectFolder))
        return QDir::toNativeSeparators(
            QFileInfo(m_projectFolder).fileName() + path.mid(m_projectFolder.size()));
    return QDir::toNativeSeparators(path);
}

// Skips empty parts so that callers can pass unknown values as empty strings without getting
// doubled separators.
QString ProjectMediaBrowser::joinParts(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(QStringLiteral(" \u00B7 "));
}

// Units step by 1024, and the unit is chosen before rounding. So 1572864 bytes gives "1.5 MB",
// while 1048575 is still below the MB limit and gives "1024 KB".
QString ProjectMediaBrowser::sizeText(int64_t bytes)
{
    if (bytes < 1024)
        return tr("%1 bytes").arg(bytes);
    if (bytes < 1048576)
        return tr("%1 KB").arg(double(bytes) / 1024.0, 0, 'f', 0);
    if (bytes < 1073741824)
        return tr("%1 MB").arg(double(bytes) / 1048576.0, 0, 'f', 1);
    return tr("%1 GB").arg(double(bytes) / 1073741824.0, 0, 'f', 1);
}

// Zero means the count is unknown and yields no text. Six gives "6 channels".
QString ProjectMediaBrowser::channelsText(int channels)
{
    switch (channels) {
    case 0:
        return {};
    case 1:
        return tr("mono");
    case 2:
        return tr("stereo");
    default:
        return tr("%1 channels").arg(channels);
    }
}

// Prefers what the file itself reports and falls back to the store's format code when the path is
// not a regular file, the probe fails or it finds no bit depth. For a project stored as a folder
// the code is thus used.
QString ProjectMediaBrowser::bitDepthText(const QString& path, int formatCode)
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    if (QFileInfo(path).isFile() && AudioFileTypes::probeAudioFile(path.toStdString(), rate, channels, bits)
        && bits >= 1)
        return bitDepthTextForBits(path, bits);
    return formatCodeName(formatCode);
}

// Only 32 bits is ambiguous, as it can mean integer or floating point samples, so that case looks
// at the file. Other depths are named from the number alone, 64 being taken as float. A depth
// below 1 gives no text.
QString ProjectMediaBrowser::bitDepthTextForBits(const QString& path, int bits)
{
    if (bits < 1)
        return {};
    if (bits == 32) {
        // FLAC stores integer samples only, so the suffix settles it without opening the file.
        if (QFileInfo(path).suffix().compare(QLatin1String("flac"), Qt::CaseInsensitive) == 0)
            return tr("32 bit");
        // libsndfile expects the format field to be zero when a file is opened for reading, hence
        // the zeroed struct.
        SF_INFO info {};
        SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_READ, &info);
        if (!file)
            return tr("32 bit float");
        sf_close(file);
        // sf_open() has already filled in the struct, so the format can be read after the handle
        // is closed. The mask strips the container type and leaves the sample encoding.
        const int subtype = info.format & SF_FORMAT_SUBMASK;
        return subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE ? tr("32 bit float") : tr("32 bit");
    }
    if (bits == 64)
        return tr("64 bit float");
    return tr("%1 bit").arg(bits);
}

QString ProjectMediaBrowser::groupTitle(int group)
{
    switch (group) {
    case ExternalFiles:
        return tr("External files");
    case ProjectFiles:
        return tr("Files in the project");
    case TemporaryFiles:
        return tr("Temporary session files");
    case WorkingCopies:
        return tr("Working copies");
    case MissingFiles:
        return tr("Missing files");
    default:
        return {};
    }
}

QString ProjectMediaBrowser::groupDescription(int group) const
{
    switch (group) {
    case ExternalFiles:
        return tr("Used where they are. Moving or deleting one breaks this session.");
    case ProjectFiles: {
        // The name is empty when no project folder is set, and the text then does without it.
        const QString name = QFileInfo(m_projectFolder).fileName();
        return name.isEmpty() ? tr("Stored inside the project and copied with it.")
                              : tr("Stored inside %1 and copied with it.").arg(name);
    }
    case TemporaryFiles:
        return tr("Created by this session and removed when it is closed. Saving as a project keeps their "
                  "content.");
    case WorkingCopies:
        return tr(
            "Converted audio the analyzer reads. Managed under Settings > Advanced Settings > Cache Folder.");
    case MissingFiles:
        return tr("This session still refers to them, but they are no longer at that path.");
    default:
        return {};
    }
}

// Start times are given only if the document has at least two streams. Needs a non-null
// m_document, which collectMedia() checks before any entry is built.
QString ProjectMediaBrowser::startTextOf(uint32_t stream) const
{
    FileSessionImplementation& document = m_document->document();
    const uint32_t mask = uint32_t(document.streamBits());
    // Clearing the lowest set bit leaves zero if at most one bit was set: 1 & 0 is 0, whereas 3 &
    // 2 is 2. A lone stream has no other to be offset against, so it gets no text.
    if ((mask & (mask - 1)) == 0)
        return {};
    return document.trackOffsetText(int32_t(stream));
}

// Fills in what can be derived from the path and stream alone; the format text and flags are left
// to the collector. A stream of 0 means the file belongs to no stream and gets no start text. The
// size stays empty for a file that does not exist.
ProjectMediaBrowser::MediaEntry ProjectMediaBrowser::entryFor(const QString& path, uint32_t stream) const
{
    MediaEntry entry;
    entry.path = path;
    entry.name = QFileInfo(path).fileName();
    entry.group = classifyPath(path);
    entry.stream = stream;
    entry.startText = stream ? startTextOf(stream) : QString();
    const QFileInfo info(path);
    if (info.exists())
        entry.sizeText = sizeText(info.size());
    return entry;
}

void ProjectMediaBrowser::collectMedia()
{
    m_entries.clear();
    if (!m_document)
        return;
    // The store's mutex is held through all four collectors, so the first track's files, edit list
    // and format are read as one consistent state.
    QMutexLocker lock(&m_document->fileManager().mutex());
    collectFirstTrack();
    collectSecondTrack();
    collectVideo();
    // Has to run last, because it looks through the entries gathered so far to avoid listing the
    // session file twice.
    collectSessionFile();
}

// Lists the document's source file first, then the other files of the store that the edit list
// uses. The source is recognised by its path, so it appears once even if the store also holds it
// under a number.
void ProjectMediaBrowser::collectFirstTrack()
{
    FileManager& store = m_document->fileManager();
    const DataManager& editList = store.getDataManager();
    uint32_t rate = 0;
    int channels = 0;
    uint32_t code = 0;
    const bool known = store.getFileFormat(rate, channels, code);
    const QString documentFormat = known
        ? joinParts({ tr("%1 Hz").arg(rate), formatCodeName(int(code)), channelsText(channels) })
        : QString();
    const int32_t current = store.getLoadedFileNumber();
    const QString currentPath = normalizedPath(QString::fromStdString(store.filePath(current)));
    // If the loaded file lies in the cache folder, the audio is being read from a decoded copy
    // rather than from the source itself.
    const bool viaCache = isInsideFolder(currentPath, m_cacheFolder);
    // For audio read through the cache, the bit depth is shown only when the store reports one for
    // the source; otherwise it is left out.
    const bool showBits = !viaCache || store.getSourceBits() != 0;

    QString source = normalizedPath(QString::fromStdString(store.getDocumentPath()));
    // A document path that is a folder or no longer exists is not listed as a source. Clearing it
    // also turns off the duplicate checks below, so the loaded file is then listed in its own
    // right.
    if (!QFileInfo(source).isFile())
        source.clear();
    if (!source.isEmpty()) {
        MediaEntry entry = entryFor(source, 1);
        if (known)
            entry.formatText = joinParts({ tr("%1 Hz").arg(rate),
                showBits ? bitDepthText(source, int(code)) : QString(), channelsText(channels) });
        entry.viaConversionCache = viaCache;
        m_entries << entry;
    }
    for (int32_t number : fileNumbersOf(store)) {
        const QString path = normalizedPath(QString::fromStdString(store.filePath(number)));
        if (path.isEmpty() || path == source || !editListUsesFile(editList, number))
            continue;
        MediaEntry entry = entryFor(path, 1);
        // Files from the store share the document's format text instead of being probed one by
        // one.
        entry.formatText = documentFormat;
        // The decoded copy of the source in the cache is listed as the source itself.
        if (!source.isEmpty() && number == current && entry.group == WorkingCopies)
            continue;
        m_entries << entry;
    }
}

// Works like the first track but on the second store and with stream 2. There is no source entry
// here, so a cached file that is in use shows up under the working copies. The format has only
// rate and channel count, and a rate below 1 is omitted.
void ProjectMediaBrowser::collectSecondTrack()
{
    if (!m_document->secondTrackHasAudio())
        return;
    const FileManager* store = m_document->document().secondStore();
    if (!store)
        return;
    const DataManager& editList = store->getDataManager();
    const QString format
        = joinParts({ store->getSampleRate() >= 1 ? tr("%1 Hz").arg(store->getSampleRate()) : QString(),
            channelsText(store->getChannelCount()) });
    for (int32_t number : fileNumbersOf(*store)) {
        const QString path = normalizedPath(QString::fromStdString(store->filePath(number)));
        if (path.isEmpty() || !editListUsesFile(editList, number))
            continue;
        MediaEntry entry = entryFor(path, 2);
        entry.formatText = format;
        m_entries << entry;
    }
}

void ProjectMediaBrowser::collectVideo()
{
    if (!m_document->hasVideo())
        return;
    DocumentVideoStore* store = m_document->videoMedia();
    if (!store)
        return;
    // Taken while collectMedia() still holds the file store's mutex, so the order here is file
    // store first, then video store.
    const std::lock_guard<FileManagerBase::Mutex> lock(store->mutex());
    std::map<int32_t, int32_t> lengths;
    uint32_t next = 0;
    store->fileSizes(lengths, next);
    for (const auto& [number, length] : lengths) {
        // The store must still have the file and the edit list must use it; the length from the
        // map plays no part.
        if (!store->hasFile(number) || !editListUsesFile(store->editList(), number))
            continue;
        const QString path = normalizedPath(store->filePathOf(number));
        if (path.isEmpty())
            continue;
        const DocumentVideoStore::StreamInfo info = store->streamInfo(number);
        // entryFor() also sets a group from the path, but that one is replaced below by the video
        // store's own answer on whether the file is temporary or owned. A missing file is reported
        // as missing before either is asked.
        MediaEntry entry = entryFor(path, kVideoStream);
        entry.isVideo = true;
        // Video is never read through the conversion cache: no working copies here.
        entry.group = !QFileInfo::exists(path) ? MissingFiles
            : store->isTemporaryFile(number)   ? TemporaryFiles
            : store->isOwnedFile(number)       ? ProjectFiles
                                               : ExternalFiles;
        // Unknown values are left out: no dimensions for a width below 1, no rate unless it is
        // above zero. A rate of 30000/1001 is shown as 29.97.
        entry.formatText = joinParts(
            { info.width >= 1 ? QStringLiteral("%1\u00D7%2").arg(info.width).arg(info.height) : QString(),
                info.frameRate > 0.0 ? tr("%1 fps").arg(info.frameRate, 0, 'f', 2) : QString(),
                formatDuration(info.duration) });
        m_entries << entry;
    }
}

// Adds the file the document was opened from, unless it is a folder or already listed by path. It
// has stream 0, so it gets no start time, and onAdjustTrackOffsets() falls back to stream 1 for
// it. A file that has since vanished still gets an entry, normally among the missing files.
void ProjectMediaBrowser::collectSessionFile()
{
    const QString path = normalizedPath(m_document->windowFilePath());
    if (path.isEmpty() || QFileInfo(path).isDir())
        return;
    for (const MediaEntry& entry : m_entries) {
        if (entry.path == path)
            return;
    }
    MediaEntry entry = entryFor(path, 0);
    entry.isSessionFile = true;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    // If the probe fails, the entry is still added, just without a format text.
    if (AudioFileTypes::probeAudioFile(path.toStdString(), rate, channels, bits))
        entry.formatText = joinParts({ rate >= 1 ? tr("%1 Hz").arg(rate) : QString(),
            bitDepthTextForBits(path, bits), channelsText(channels) });
    m_entries << entry;
}

void ProjectMediaBrowser::fillSessionInfo()
{
    if (!m_document)
        return;
    m_docName->setText(m_document->displayName());
    const QString path = m_document->windowFilePath();
    // Only the containing folder is shown, as the name has its own row. The full text is kept in
    // m_locationText because the label holds an elided copy, which eventFilter() has to rebuild
    // from the original at each new width.
    m_locationText
        = path.isEmpty() ? tr("not saved yet") : QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    setElidedText(m_docPath, m_locationText);
    m_docStorage->setText(joinParts({ m_document->isProject() ? tr("project bundle") : tr("media file"),
        m_document->isModified() ? tr("modified") : tr("unmodified"),
        !m_document->isProject() && m_document->needsProjectToSave() ? tr("will be saved as a project")
                                                                     : QString() }));

    FileManager& store = m_document->fileManager();
    const int documentRate = int(store.getSampleRate());
    QStringList format { tr("%1 Hz").arg(documentRate) };
    uint32_t rate = 0;
    int channels = 0;
    uint32_t code = 0;
    if (store.getFileFormat(rate, channels, code)) {
        // The track's own rate is mentioned only where it differs: a 48000 Hz document whose track
        // is 44100 Hz reads "48000 Hz", then "track reads 44100 Hz".
        if (rate > 0 && int(rate) != documentRate)
            format << tr("track reads %1 Hz").arg(rate);
        format << bitDepthText(path, int(code)) << channelsText(channels);
    }
    m_docFormat->setText(joinParts(format));

    const int32_t frames = store.getEndFrame();
    if (frames < 1) {
        m_docLength->setText(tr("empty"));
        return;
    }
    // The guard avoids dividing by zero when the rate is unknown. With a valid rate, 480000 frames
    // at 48000 Hz give 10 seconds.
    const double seconds = documentRate < 1 ? 0.0 : double(frames) / double(documentRate);
    m_docLength->setText(
        joinParts({ formatDuration(seconds), tr("%1 samples").arg(QLocale().toString(frames)) }));
}

// Builds three levels: group, then audio or video, then one row per file. Headings are created
// only when the first matching entry turns up, so empty groups and kinds do not appear. Within a
// kind, rows keep the order in which the entries were collected.
void ProjectMediaBrowser::buildMediaTree()
{
    m_model->clear();
    m_model->setColumnCount(4);
    m_model->setHorizontalHeaderLabels({ tr("Name"), tr("Format"), tr("Size"), tr("Starts at") });
    QFont bold = m_mediaList->font();
    bold.setWeight(QFont::Bold);
    const auto heading = [&bold](const QString& text) {
        auto* item = new QStandardItem(text);
        item->setFont(bold);
        // Without the selectable flag a heading cannot be picked with the mouse or become part of
        // the selection.
        item->setFlags(Qt::ItemIsEnabled);
        // The -1 is needed because a role that was not set reads as 0 through toInt(), which would
        // make a heading look like the first entry.
        item->setData(-1, kEntryRole);
        return item;
    };
    QModelIndex firstFile;
    // Relies on ExternalFiles and MissingFiles being the lowest and highest group values; a group
    // outside that range would never be shown.
    for (int group = ExternalFiles; group <= MissingFiles; ++group) {
        QStandardItem* groupItem = nullptr;
        for (const bool video : { false, true }) {
            QStandardItem* kindItem = nullptr;
            for (int i = 0; i < m_entries.size(); ++i) {
                const MediaEntry& entry = m_entries[i];
                if (entry.group != group || entry.isVideo != video)
                    continue;
                if (!groupItem) {
                    groupItem = heading(groupTitle(group));
                    groupItem->setToolTip(groupDescription(group));
                    m_model->appendRow(groupItem);
                    // The heading must already be in the model here, since both its row number
                    // and, for the kind below, the parent's index come from there.
                    m_mediaList->setFirstColumnSpanned(groupItem->row(), QModelIndex(), true);
                }
                if (!kindItem) {
                    kindItem = heading(video ? tr("Video") : tr("Audio"));
                    groupItem->appendRow(kindItem);
                    m_mediaList->setFirstColumnSpanned(kindItem->row(), groupItem->index(), true);
                }
                QList<QStandardItem*> row;
                for (const QString& text :
                    { entry.name, entry.formatText, entry.sizeText, entry.startText }) {
                    auto* item = new QStandardItem(text);
                    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                    // Ties the row to its position in m_entries. Reordering or refilling that list
                    // without rebuilding the tree would make rows point at the wrong files.
                    item->setData(i, kEntryRole);
                    row << item;
                }
                if (!entry.path.isEmpty()) {
                    QString tip = displayPath(entry.path);
                    if (entry.viaConversionCache)
                        tip += QLatin1Char('\n')
                            + tr("The analyzer reads this file through a decoded copy in the conversion "
                                 "cache.");
                    if (entry.isSessionFile)
                        tip += QLatin1Char('\n') + tr("The file this session was opened from.");
                    row[0]->setToolTip(tip);
                }
                row[2]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                row[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                if (!entry.startText.isEmpty())
                    row[3]->setToolTip(tr(
                        "Where this stream starts on the timeline. Negative values cut off its beginning."));
                kindItem->appendRow(row);
                if (!firstFile.isValid())
                    firstFile = row[0]->index();
            }
        }
    }
    // Has to follow the filling of the model, as it expands only what exists by then.
    m_mediaList->expandAll();
    if (firstFile.isValid())
        m_mediaList->setCurrentIndex(firstFile);
    QHeaderView* header = m_mediaList->header();
    // Setting the mode of a single section requires that column to exist, so this comes after the
    // column count is set. The name column takes the spare width, which is why stretching the last
    // section is switched off below.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    updateButtons();
}

// Goes by the current index rather than the selection, and returns a copy. The result is empty
// when there is no current row, when it is a heading, or when the index does not fit m_entries.
std::optional<ProjectMediaBrowser::MediaEntry> ProjectMediaBrowser::selectedEntry() const
{
    const QModelIndex current = m_mediaList->currentIndex();
    if (!current.isValid())
        return std::nullopt;
    const int index = current.siblingAtColumn(0).data(kEntryRole).toInt();
    if (index < 0 || index >= m_entries.size())
        return std::nullopt;
    return m_entries[index];
}

// Connected to two signals of the selection model, so one click can run it twice. The cache in
// mediaInfoText() keeps the second run from querying the file again.
void ProjectMediaBrowser::onSelectionChanged()
{
    const std::optional<MediaEntry> entry = selectedEntry();
    if (!entry || entry->path.isEmpty()) {
        m_selectedPathText.clear();
        m_mediaInfo->clear();
    } else {
        m_selectedPathText = displayPath(entry->path);
        m_mediaInfo->setPlainText(mediaInfoText(entry->path));
    }
    setElidedText(m_selectedPath, m_selectedPathText);
    updateButtons();
}

void ProjectMediaBrowser::updateButtons()
{
    const std::optional<MediaEntry> entry = selectedEntry();
    const bool hasPath = entry && !entry->path.isEmpty();
    // Revealing needs the file to exist, while a path can be copied even if its file is missing.
    m_revealButton->setEnabled(hasPath && QFileInfo::exists(entry->path));
    m_copyPathButton->setEnabled(hasPath);
    const uint32_t mask = m_document ? uint32_t(m_document->document().streamBits()) : 0;
    // Depends on the document alone, not on the selected row: the same bit test as in
    // startTextOf() requires two or more streams. With no document the mask is 0 and the button
    // stays disabled.
    m_adjustOffsetButton->setEnabled((mask & (mask - 1)) != 0);
}

// Results are kept per path for the dialog's lifetime, empty ones included, so a file is queried
// at most once. A file that changes while the dialog is open keeps showing its earlier text.
QString ProjectMediaBrowser::mediaInfoText(const QString& path)
{
    const auto cached = m_mediaInfoCache.constFind(path);
    if (cached != m_mediaInfoCache.constEnd())
        return *cached;
    const QString text
        = QFileInfo(path).isFile() ? FFmpegCommandLine::getMediaInfoText(path, true) : QString();
    m_mediaInfoCache.insert(path, text);
    return text;
}

// Cuts the middle out of the text, so the start of the path and the file name remain visible, and
// puts the full text in the tooltip. Callers must keep that full text themselves, as the label no
// longer has it.
void ProjectMediaBrowser::setElidedText(QLabel* label, const QString& text)
{
    const QString shown
        = text.isEmpty() ? QString() : label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
    // Skips the update if nothing changed, since this runs on every resize and setting a label's
    // text triggers layout work.
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(text);
}

// Elides both path labels anew when their width or font changes, including the first resize after
// layout, before which the width is not final. The event is still passed on, so the labels handle
// it as usual.
bool ProjectMediaBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        && (watched == m_docPath || watched == m_selectedPath)) {
        auto* label = static_cast<QLabel*>(watched);
        setElidedText(label, label == m_docPath ? m_locationText : m_selectedPathText);
    }
    return QDialog::eventFilter(watched, event);
}

void ProjectMediaBrowser::onShowInFolder()
{
    const std::optional<MediaEntry> entry = selectedEntry();
    if (!entry || entry->path.isEmpty())
        return;
    // Does nothing if no host has been installed.
    if (MediaDialogHost* host = MediaDialogHost::installed())
        host->revealFile(entry->path);
}

// Copies the whole path with native separators, not the shortened form shown in the label, so it
// can be pasted elsewhere.
void ProjectMediaBrowser::onCopyPath()
{
    const std::optional<MediaEntry> entry = selectedEntry();
    if (entry && !entry->path.isEmpty())
        QGuiApplication::clipboard()->setText(QDir::toNativeSeparators(entry->path));
}

void ProjectMediaBrowser::onAdjustTrackOffsets()
{
    const std::optional<MediaEntry> entry = selectedEntry();
    // Set before done(), so the stream is in place by the time the caller sees the AdjustOffsets
    // result. With no file selected, or one without a stream, the first track's stream 1 is used.
    m_offsetStream = entry && entry->stream != 0 ? entry->stream : 1;
    done(AdjustOffsets);
}

// Closing with the button or Escape goes through reject(), which ends up here as the offset action
// does, so this one override stores the geometry for all of them.
void ProjectMediaBrowser::done(int result)
{
    saveWindowGeometry(this);
    QDialog::done(result);
}
