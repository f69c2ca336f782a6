/*
 * Takes a pasted, typed or clipboard link through a chain of gates to a filled pair of format
 * lists. verifyURL is the common entry: it asks for consent, readies the downloader and the
 * JavaScript runtime, then reads the page on a pool thread, and onVerifyFinished puts the result
 * into the form. A self-update ends later and comes back into verifyURL with the link kept in
 * m_url. The generation counter in the shared block tells the current check from an abandoned one.
 * After a successful check the format slots keep both lists, the file name and the Open button in
 * step, and accept tests the folder before closing.
 */
#include "Online/WebLink/OpenVideolinkDialog.h"

#include "Core/Files/StandardFolders.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Downloads/InstallYTDownloadDialog.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Engine/Facade/AppEngine.h"
#include "Online/Downloader/VideoDownloadCommandLine.h"
#include "Online/WebLink/WebLinkFormats.h"
#include "Online/WebLink/WebLinkHost.h"
#include "Rhi/Window/RhiRenderPause.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Combos/MediaFormatComboBox.h"
#include "Widgets/Controls/BusyIndicator.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const char* const kRecentFoldersKey = "mediaDownloadFolder";
constexpr int kRecentFoldersMax = 10;

QString forwardSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Simplifies the text the same way as verifyURL, so a link that passes here is not turned down
// there over stray blanks or line ends.
bool isWebLink(const QString& text)
{
    return VideoDownloadCommandLine::isAcceptableLink(text.simplified());
}

// Without a running engine there are no options to ask, and the clipboard is left alone.
bool autoPasteWanted()
{
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() && engine->getOptions().autoPasteWeblinks;
}

} // namespace

OpenVideolinkDialog::OpenVideolinkDialog(QWidget* parent, WebLinkRunner* runner, WebLinkHost* host)
    : QDialog(parent)
    , m_runner(runner ? *runner : WebLinkRunner::standard())
    , m_host(host ? host : WebLinkHost::instance())
    , m_shared(std::make_shared<Shared>())
    , m_linkHint(tr("Paste the link of a web page with audio or video."))
    , m_chooseFolder([](QWidget* p, const QString& caption, const QString& start) {
        return QFileDialog::getExistingDirectory(p, caption, start, QFileDialog::ShowDirsOnly);
    })
    , m_chooseFile([](QWidget* p, const QString& caption, const QString& start, const QString& filter) {
        return ExportFileNamesController::getSaveFileName(
            p, caption, start, filter, nullptr, QFileDialog::Options());
    })
{
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    DialogHelpButton::addToButtonBox(m_ui.buttonBox, "ref-io-open-weblink");

    // The tag makes Qt take the tip for rich text, which a tooltip wraps instead of showing as one
    // long line.
    const QString tip = m_linkHint + QStringLiteral("<span/>");
    m_ui.m_videoLink->setToolTip(tip);
    m_ui.m_pasteButton->setToolTip(tip);

    for (MediaFormatComboBox* list : { m_ui.m_audioFormats, m_ui.m_videoFormats }) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMaxVisibleItems(25);
        list->setEnabled(false);
    }
    m_ui.m_busyIndicator->setIndicatorStyle(0);
    m_ui.m_durationLabel->hide();
    m_ui.m_busyIndicator->hide();
    updateOpenButton();

    {
        const QSignalBlocker blocker(m_ui.m_outputFolderControl);
        m_ui.m_outputFolderControl->addItems(recentFolders());
        // Only a user without stored folders gets the movies folder; if that is empty too, the
        // field starts blank.
        if (m_ui.m_outputFolderControl->count() == 0) {
            const QString movies = moviesFolder();
            if (!movies.isEmpty())
                m_ui.m_outputFolderControl->addItem(movies);
        }
        if (m_ui.m_outputFolderControl->count() > 0)
            m_ui.m_outputFolderControl->setCurrentIndex(0);
    }

    adjustSize();
    resize(minimumSizeHint());

    // The box can be ticked by hand only once consent has been stored; until then the way leads
    // through the disclaimer dialog.
    m_confirmed = confirmedSetting(false, false);
    m_ui.m_disclaimerCheckbox->setChecked(m_confirmed);
    m_ui.m_disclaimerCheckbox->setEnabled(m_confirmed);

    // Only with the user's own option on, and only a web link, is the clipboard taken.
    if (m_confirmed && m_runner.isVerified() && autoPasteWanted()) {
        const QString text = QGuiApplication::clipboard()->text();
        if (isWebLink(text)) {
            m_ui.m_videoLink->setText(text);
            // setText emits no editingFinished, so the check is started by hand. The zero timer
            // delays it until the event loop runs, after the constructor has returned, because
            // verifyURL may open further dialogs on top of this one. With this as context the call
            // is dropped if the dialog is gone by then.
            QTimer::singleShot(0, this, [this, text] { verifyURL(text); });
        }
    }

    // Connected last, so that filling the form above runs none of these slots.
    connect(m_ui.m_pasteButton, &QPushButton::clicked, this, &OpenVideolinkDialog::pasteLink);
    connect(m_ui.m_videoLink, &QLineEdit::editingFinished, this, &OpenVideolinkDialog::onLinkEditingFinished);
    connect(m_ui.m_browseFolderButton, &QPushButton::clicked, this, &OpenVideolinkDialog::browseFolder);
    connect(m_ui.m_saveAsFileButton, &QPushButton::clicked, this, &OpenVideolinkDialog::saveAs);
    connect(m_ui.m_disclaimerLabel, &QLabel::linkActivated, this, &OpenVideolinkDialog::showDisclaimer);
    // clicked comes from the user alone; setChecked in showDisclaimer does not emit it and so
    // cannot change the stored consent again.
    connect(m_ui.m_disclaimerCheckbox, &QCheckBox::clicked, this, &OpenVideolinkDialog::onDisclaimerClicked);
    // currentIndexChanged also comes from changes made in code, which is why selectFormat and
    // fillFormatLists block the signals of the lists.
    connect(m_ui.m_audioFormats, &QComboBox::currentIndexChanged, this,
        &OpenVideolinkDialog::onAudioFormatChanged);
    connect(m_ui.m_videoFormats, &QComboBox::currentIndexChanged, this,
        &OpenVideolinkDialog::onVideoFormatChanged);
    connect(&m_updateWatcher, &QFutureWatcher<void>::finished, this, &OpenVideolinkDialog::onUpdateFinished);
}

OpenVideolinkDialog::~OpenVideolinkDialog()
{
    // Hiding in QDialog's destructor takes the focus from the link field, whose
    // editingFinished must not reach this half-destroyed dialog.
    disconnect(m_ui.m_videoLink, nullptr, this, nullptr);
    // A check still running is not waited for: it ends later, holding its own reference to the
    // shared block, and finds its generation outdated.
    cancelVerification();
}

bool OpenVideolinkDialog::confirmedSetting(bool store, bool value)
{
    QSettings settings;
    const QString key = QStringLiteral("Settings/hasConfirmedYTDL");
    // A setting that was never written counts as no consent.
    const bool stored = settings.value(key, false).toBool();
    if (store)
        settings.setValue(key, value);
    return stored;
}

QStringList OpenVideolinkDialog::recentFolders()
{
    return QSettings().value(QLatin1String(kRecentFoldersKey)).toStringList();
}

// Moves the folder to the front instead of listing it twice. With ten stored folders a new one
// makes eleven and the oldest is dropped, while one already in the list makes nine and then ten
// again.
void OpenVideolinkDialog::addRecentFolder(const QString& folder)
{
    QStringList folders = recentFolders();
    folders.removeAll(folder);
    folders.prepend(folder);
    while (folders.size() > kRecentFoldersMax)
        folders.removeLast();
    QSettings().setValue(QLatin1String(kRecentFoldersKey), folders);
}

// ---- Link check ----

void OpenVideolinkDialog::verifyURL(const QString& text)
{
    const QString link = text.simplified();
    if (!VideoDownloadCommandLine::isAcceptableLink(link)) {
        m_ui.m_videoLink->clear();
        showUrlError(QString());
        return;
    }
    // editingFinished comes again whenever the field loses focus or Enter is pressed; a link
    // already checked must not lose its lists and file name to that. A link that failed or is
    // still being checked starts over.
    if (link == m_url && m_urlVerified)
        return;
    // Stored before the gates below, since onUpdateFinished takes the link from here when the
    // check has to wait for a self-update.
    m_url = link;
    m_urlVerified = false;
    // Clearing a filled list emits currentIndexChanged and runs the format slots. The file name is
    // emptied first, so updateFileNameSuffix finds no base name to put an extension on.
    m_ui.m_fileName->clear();
    m_ui.m_durationLabel->clear();
    m_ui.m_audioFormats->clear();
    m_ui.m_videoFormats->clear();
    updateOpenButton();

    if (!m_confirmed) {
        showDisclaimer();
        // showDisclaimer runs modally and sets m_confirmed, so the answer is known here. After a
        // refusal the link stays in the field unchecked.
        if (!m_confirmed)
            return;
    }
    // False means either that the downloader is not usable or that an update has just begun; in
    // the second case onUpdateFinished calls verifyURL again.
    if (!verifyAndDownloadYTDownloader())
        return;
    ensureJsRuntime();

    raise();
    m_ui.m_durationLabel->setText(tr("Checking URL…"));
    m_ui.m_durationLabel->setStyleSheet(QString());
    m_ui.m_durationLabel->show();
    m_ui.m_busyIndicator->show();
    m_ui.m_audioFormats->setEnabled(false);
    m_ui.m_videoFormats->setEnabled(false);

    // Has to come before the new pause and watcher are made, because it releases both. It also
    // raises the generation, so the number read below belongs to this check alone: from 0 the
    // first check gets 1, and a check started over it gets 2, which makes the first one's result
    // stale.
    cancelVerification();
    m_renderPause = std::make_unique<RhiRenderPause>();
    m_verifyWatcher = new QFutureWatcher<void>(this);
    connect(m_verifyWatcher, &QFutureWatcher<void>::finished, this, &OpenVideolinkDialog::onVerifyFinished);

    const quint32 generation = m_shared->generation.load();
    std::shared_ptr<Shared> shared = m_shared;
    WebLinkRunner* runner = &m_runner;
    // The task captures copies and the runner's address, never this, since the dialog may be
    // destroyed while the page is still being read.
    m_verifyWatcher->setFuture(QtConcurrent::run([shared, runner, link, generation] {
        VerifyResult result;
        WebLinkRunner::Info info;
        result.ok = runner->getVideoInfo(link, &info, &result.errorKind);
        result.url = link;
        result.title = info.title;
        result.fileName = info.fileName;
        result.description = info.description;
        result.defaultFormatId = info.defaultFormatId;
        result.duration = info.duration;
        result.formats = info.formats;
        // The result is stored before the task ends, so it is in place when the watcher reports
        // finished. An outdated task leaves the block as it is.
        QMutexLocker lock(&shared->mutex);
        if (shared->generation.load() == generation)
            shared->result = result;
    }));
}

// May be called at any time, also with no check running; the generation goes up regardless.
void OpenVideolinkDialog::cancelVerification()
{
    if (m_verifyWatcher) {
        // Disconnected first, so that an abandoned check can no longer reach onVerifyFinished.
        // cancel does not interrupt a function already running under QtConcurrent::run; it reads
        // on to its end and the raised generation discards what it found.
        m_verifyWatcher->disconnect();
        if (m_verifyWatcher->isRunning())
            m_verifyWatcher->cancel();
        // onVerifyFinished gets here from the watcher's own signal, where deleting it at once
        // would destroy the sender during its emission.
        m_verifyWatcher->deleteLater();
        m_verifyWatcher = nullptr;
    }
    m_shared->generation.fetch_add(1);
    m_renderPause.reset();
}

void OpenVideolinkDialog::onVerifyFinished()
{
    if (!m_verifyWatcher || m_verifyWatcher->isCanceled() || sender() != m_verifyWatcher) {
        cancelVerification();
        return;
    }
    // Releases the watcher and the render pause before the result is used, as the retry below may
    // open an installer and start a new check. The result is already stored, so raising the
    // generation does not lose it.
    cancelVerification();
    m_ui.m_busyIndicator->hide();
    VerifyResult result;
    {
        QMutexLocker lock(&m_shared->mutex);
        result = m_shared->result;
    }
    // A second guard beside the generation: formats of one link must not be shown for another.
    if (result.url != m_url)
        return;
    if (result.ok) {
        // The formats and the default id must be in place before fillFormatLists, which reads them
        // from the members.
        m_duration = result.duration;
        m_formats = result.formats;
        m_defaultFormatId = result.defaultFormatId;
        // The suggested name comes from the site: only its last part is used.
        m_ui.m_fileName->setText(QFileInfo(result.fileName).fileName());
        m_urlVerified = true;
        m_ui.m_audioFormats->setEnabled(true);
        m_ui.m_videoFormats->setEnabled(true);
        fillFormatLists();
        updateFileNameSuffix();
        // Fractions are cut off and hours are not split out: 125.7 seconds give 2:05, and 3725
        // seconds give 62:05.
        const int seconds = int(m_duration);
        m_ui.m_durationLabel->setText(tr("Duration:")
            + QStringLiteral(" %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
        m_ui.m_durationLabel->setStyleSheet(QString());
        updateOpenButton();
        return;
    }
    // One second chance per link: a runtime that still needs its check after
    // a claimed installation must not loop.
    if (result.errorKind == VideoDownloadCommandLine::JsRuntimeRequired && m_jsRetriedUrl != m_url
        && m_runner.jsRuntimeNeedsCheck() && m_host && m_host->installJsRuntime(this)) {
        // Noted before the new check starts, so that the same error for this link goes on to the
        // message below.
        m_jsRetriedUrl = m_url;
        const QString again = m_url;
        verifyURL(again);
        return;
    }
    showUrlError(messageForError(result.errorKind, true));
    updateOpenButton();
}

// An empty text stands for the general message. Both lists are locked, and the focus returns to
// the link field so that another link can be entered right away.
void OpenVideolinkDialog::showUrlError(const QString& text)
{
    m_ui.m_audioFormats->setEnabled(false);
    m_ui.m_videoFormats->setEnabled(false);
    m_ui.m_durationLabel->setText(text.isEmpty() ? tr("Could not open URL") : text);
    // The colour stays on the label until an empty style sheet is set, as verifyURL does for the
    // next check.
    m_ui.m_durationLabel->setStyleSheet(QStringLiteral("color: red"));
    m_ui.m_durationLabel->setWordWrap(true);
    m_ui.m_durationLabel->show();
    m_ui.m_videoLink->setFocus();
}

// The brief form is meant for the narrow space of the duration label, the other one explains more
// in separate paragraphs. Kinds without a case of their own get the general text, so a new kind
// still yields a message. Each wording is a whole literal inside tr, because the translation tools
// collect literals only.
QString OpenVideolinkDialog::messageForError(int errorKind, bool brief)
{
    switch (errorKind) {
    case 2:
        return brief ? tr("Sign in to this website in Firefox or Safari, then paste the link again.")
                     : tr("This website requires you to sign in.\n\nSign in to it in Firefox or Safari, then "
                          "try again.");
    case 3:
        return brief
            ? tr("The website refused the request. Try again, or sign in to it in Firefox or Safari.")
            : tr("The website refused to hand over the media.\n\nTry the same link again. If it keeps "
                 "failing, "
                 "sign in to the website in Firefox or Safari, then paste the link again.");
    case 4:
        return brief
            ? tr("The website could not be reached. Please check your internet connection.")
            : tr("The website could not be reached.\n\nPlease check that your computer is connected to the "
                 "internet, then try again.");
    case 5:
        return brief ? tr("This video is not available in your country.")
                     : tr("The provider does not make this video available in your country.");
    case 6:
        return brief
            ? tr("This video is unavailable. It may be private, removed, or restricted.")
            : tr("This video is unavailable.\n\nIt may be private, it may have been removed, or it may be "
                 "restricted to certain viewers.");
    case 7:
        return brief
            ? tr("The selected format is no longer offered. Please paste the link again.")
            : tr("The selected format is no longer offered by the website.\n\nPlease paste the link again to "
                 "reload the list of available formats.");
    case 8:
        return brief
            ? tr("This website could not be read. Please try again later.")
            : tr("This website uses a protection that could not be handled.\n\nThis usually resolves itself "
                 "within a few days, when the download component is updated. Details were written to the log "
                 "file.");
    case 9:
        return brief
            ? tr("This link is not supported.")
            : tr("This link is not supported.\n\nPlease check that it points directly at a page containing "
                 "audio or video content.");
    case 10:
        return brief
            ? tr("This link is a playlist or channel. Please use a link to a single video.")
            : tr("This link points to a playlist or channel, not a single video.\n\nOpen the video in your "
                 "browser and use its own link.");
    case 11:
        return brief
            ? tr("This link took too long to read. Please try again.")
            : tr("Reading this link took too long.\n\nCheck your internet connection and try again.");
    default:
        return brief
            ? tr("Could not open URL")
            : tr("The selected video could not be downloaded.\n\nPlease try a different format or link. "
                 "Technical details have been written to the log file.");
    }
}

// ---- Format lists ----

void OpenVideolinkDialog::fillFormatLists()
{
    using namespace WebLinkFormats;
    // The lists are half filled during the rebuild, so the slots that couple them must not run.
    // The caller refreshes the file name and the Open button afterwards.
    const QSignalBlocker audioBlocker(m_ui.m_audioFormats);
    const QSignalBlocker videoBlocker(m_ui.m_videoFormats);
    m_ui.m_audioFormats->clear();
    m_ui.m_videoFormats->clear();
    m_formatSizes.clear();

    m_ui.m_audioFormats->addHeaderItem(audioHeader());
    m_ui.m_videoFormats->addHeaderItem(videoHeader());
    // This row carries an empty id, and chosenVideo returning an empty string is read as audio
    // only throughout the dialog.
    m_ui.m_videoFormats->addNoteItem(tr("none - download audio only"), QString());

    for (const QJsonValue& value : m_formats) {
        const QJsonObject format = value.toObject();
        const QString id = format.value(QLatin1String("format_id")).toString();
        const bool audio = hasAudio(format);
        const bool video = hasVideo(format);
        // An entry with neither sound nor picture gets no row. One with both gets a row in each
        // list under the same id, which is what the coupling relies on.
        if (!audio && !video)
            continue;
        const qint64 size = fileSize(format);
        // A negative size is not stored, so formatSelector finds no entry for that id instead of a
        // wrong number.
        if (size >= 0)
            m_formatSizes.insert(id, size);
        if (audio)
            m_ui.m_audioFormats->addFormatItem(audioColumns(format), id);
        if (video)
            m_ui.m_videoFormats->addFormatItem(videoColumns(format), id);
    }

    QSettings settings;
    // Stays empty, which selects the audio-only row, unless the last accepted choice included
    // video and the preferred format has a row in the list.
    QString video;
    if (settings.value(QStringLiteral("Settings/videoDownloadIncludeVideo"), false).toBool()) {
        int height = settings.value(QStringLiteral("Settings/videoDownloadHeight"), 1080).toInt();
        // A stored height of zero or less falls back to 1080.
        if (height < 1)
            height = 1080;
        const QString preferred = preferredVideoFormat(m_formats, height, m_defaultFormatId);
        if (!preferred.isEmpty() && m_ui.m_videoFormats->findData(preferred) >= 0)
            video = preferred;
    }
    selectFormat(m_ui.m_videoFormats, video);

    // A format that holds both streams has to be selected in both lists; otherwise the audio is
    // picked separately.
    if (!video.isEmpty() && kindOf(m_formats, video) == VideoWithAudio)
        selectFormat(m_ui.m_audioFormats, video);
    else
        selectFormat(m_ui.m_audioFormats, preferredAudioFormat(m_formats, m_defaultFormatId));
}

// An id that is not in the list falls back to the first selectable row, which passes over the
// header.
void OpenVideolinkDialog::selectFormat(MediaFormatComboBox* list, const QString& id)
{
    int row = -1;
    for (int i = 0; i < list->count(); ++i) {
        const QVariant data = list->itemData(i, Qt::UserRole);
        if (data.isValid() && data.toString() == id) {
            row = i;
            break;
        }
    }
    if (row < 0)
        row = list->firstSelectableIndex();
    // Without the blocker the two format slots would call each other through this change. Callers
    // therefore have to update the file name and the Open button themselves.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(row);
}

QString OpenVideolinkDialog::chosenVideo() const
{
    return m_ui.m_videoFormats->currentData().toString();
}

QString OpenVideolinkDialog::chosenAudio() const
{
    return m_ui.m_audioFormats->currentData().toString();
}

// Keeps the rule that a format with both streams is chosen in both lists or in neither. Say format
// A has both and B is audio only: picking A here sets the video list to A as well. Going from A to
// B leaves the video on A, so a preferred video is selected in its place; if the site offers no
// format with video alone, the audio list goes back to A.
void OpenVideolinkDialog::onAudioFormatChanged(int)
{
    using namespace WebLinkFormats;
    const QString audio = chosenAudio();
    const QString video = chosenVideo();
    if (kindOf(m_formats, audio) == VideoWithAudio) {
        selectFormat(m_ui.m_videoFormats, audio);
    } else if (kindOf(m_formats, video) == VideoWithAudio) {
        if (!bestVideoOnlyFormat(m_formats).isEmpty()) {
            int height = QSettings().value(QStringLiteral("Settings/videoDownloadHeight"), 1080).toInt();
            if (height < 1)
                height = 1080;
            selectFormat(m_ui.m_videoFormats, preferredVideoFormat(m_formats, height, m_defaultFormatId));
        } else {
            selectFormat(m_ui.m_audioFormats, video);
        }
    }
    updateFileNameSuffix();
    updateOpenButton();
}

// The mirror of onAudioFormatChanged. When a video without sound, or none, replaces a format with
// both streams, the audio list still shows the old one and moves to the preferred audio.
void OpenVideolinkDialog::onVideoFormatChanged(int)
{
    using namespace WebLinkFormats;
    const QString video = chosenVideo();
    if (kindOf(m_formats, video) == VideoWithAudio)
        selectFormat(m_ui.m_audioFormats, video);
    else if (kindOf(m_formats, chosenAudio()) == VideoWithAudio)
        selectFormat(m_ui.m_audioFormats, preferredAudioFormat(m_formats, m_defaultFormatId));
    updateFileNameSuffix();
    updateOpenButton();
}

// The chosen video decides the extension, and the audio only when no video is chosen. Just the
// last suffix is replaced: clip.v2.webm with an mp4 format becomes clip.v2.mp4. An empty name
// stays empty, and a format without an extension leaves the name alone.
void OpenVideolinkDialog::updateFileNameSuffix()
{
    QString id = chosenVideo();
    if (id.isEmpty())
        id = chosenAudio();
    const QString extension
        = WebLinkFormats::findFormat(m_formats, id).value(QLatin1String("ext")).toString();
    if (!extension.isEmpty()) {
        const QString base = QFileInfo(m_ui.m_fileName->text()).completeBaseName();
        if (!base.isEmpty())
            m_ui.m_fileName->setText(base + QLatin1Char('.') + extension);
    }
    updateOutputPath();
}

QString OpenVideolinkDialog::formatSelector(qint64* expectedSize) const
{
    return WebLinkFormats::formatSelector(
        m_formats, m_formatSizes, chosenVideo(), chosenAudio(), expectedSize);
}

// ---- Consent and readiness ----

void OpenVideolinkDialog::showDisclaimer()
{
    InstallYTDownloadDialog consent(this);
    consent.adjustSize();
    // Subtracting the centre of the small dialog from that of this one centres it: with a centre
    // at 500,400 and a size of 300 by 200 it moves to 351,301. The size must be settled first.
    consent.move(geometry().center() - consent.rect().center());
    m_confirmed = consent.exec() == QDialog::Accepted;
    // Stored for a refusal too, so closing the disclaimer without accepting withdraws an earlier
    // consent.
    confirmedSetting(true, m_confirmed);
    m_ui.m_disclaimerCheckbox->setChecked(m_confirmed);
    m_ui.m_disclaimerCheckbox->setEnabled(confirmedSetting(false, false));
    updateOpenButton();
}

void OpenVideolinkDialog::onDisclaimerClicked(bool checked)
{
    if (checked) {
        if (confirmedSetting(false, false))
            m_confirmed = true;
    } else {
        // Only the stored consent is withdrawn. m_confirmed keeps its value, and the Open button
        // goes grey because updateOpenButton also asks the box.
        confirmedSetting(true, false);
    }
    updateOpenButton();
}

// True lets verifyURL go on at once. A needed update runs in the background and returns false; any
// status not named here stops the check as well.
bool OpenVideolinkDialog::verifyAndDownloadYTDownloader()
{
    switch (m_runner.status()) {
    case VideoDownloadCommandLine::Ready:
        return true;
    case VideoDownloadCommandLine::InstallNeeded:
        return m_host && m_host->installYtDlp(this);
    case VideoDownloadCommandLine::UpdateNeeded: {
        // Sets the flag and tests its old value in one step, so a link entered during an update
        // starts no second one. That link is already in m_url and is the one checked afterwards.
        if (m_updating.exchange(true))
            return false;
        m_ui.m_durationLabel->setText(QStringLiteral("Updating component…"));
        m_ui.m_durationLabel->setStyleSheet(QString());
        m_ui.m_durationLabel->show();
        m_ui.m_busyIndicator->show();
        WebLinkRunner* runner = &m_runner;
        m_updateWatcher.setFuture(QtConcurrent::run([runner] { runner->selfUpdate(); }));
        return false;
    }
    default:
        return false;
    }
}

void OpenVideolinkDialog::onUpdateFinished()
{
    m_updating = false;
    m_ui.m_busyIndicator->hide();
    m_ui.m_durationLabel->setText(QString());
    // If the runner is still not verified after the update, the link is left alone; checking it
    // again regardless could start one update after another.
    if (!m_url.isEmpty() && !m_urlVerified && m_runner.isVerified())
        verifyURL(m_url);
}

// A missing runtime does not stop the check, it is only logged. If the site turns out to need one,
// onVerifyFinished offers the installation once more.
void OpenVideolinkDialog::ensureJsRuntime()
{
    if (!m_runner.jsRuntimeNeedsCheck())
        return;
    if (!m_host || !m_host->installJsRuntime(this))
        logWarningText("The JavaScript runtime could not be installed; yt-dlp will run without one.");
}

void OpenVideolinkDialog::updateOpenButton()
{
    if (QPushButton* open = m_ui.buttonBox->button(QDialogButtonBox::Open))
        open->setEnabled(m_urlVerified && m_confirmed && m_ui.m_disclaimerCheckbox->isChecked());
}

// ---- Link, folder and file ----

void OpenVideolinkDialog::pasteLink()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (isWebLink(text)) {
        // Leaving the link field is what emits editingFinished, so the focus goes there first and
        // then on to the file name, which starts the check through onLinkEditingFinished.
        m_ui.m_videoLink->setFocus();
        m_ui.m_videoLink->clear();
        m_ui.m_videoLink->insert(text);
        m_ui.m_durationLabel->show();
        m_ui.m_fileName->setFocus();
        // Without a focus change (an inactive window) editingFinished would not come.
        if (!QGuiApplication::focusWindow())
            verifyURL(text);
        return;
    }
    QMessageBox::critical(this, QStringLiteral("Tonaspect Video"),
        tr("The clipboard does not contain a web link.") + QStringLiteral("<br/>") + m_linkHint,
        QMessageBox::Ok);
}

void OpenVideolinkDialog::onLinkEditingFinished()
{
    verifyURL(m_ui.m_videoLink->text());
}

void OpenVideolinkDialog::browseFolder()
{
    const QString current = m_ui.m_outputFolderControl->currentText();
    const QString answer = m_chooseFolder(this, tr("Select Folder"), current);
    if (!answer.isEmpty() && answer != current)
        m_ui.m_outputFolderControl->setCurrentText(forwardSlashes(answer));
}

// Splits the chosen path over the two fields and then builds m_outputPath from them again, so the
// fields and the path agree. A cancelled dialog changes neither field.
void OpenVideolinkDialog::saveAs()
{
    updateOutputPath();
    const QString path = m_chooseFile(this, tr("Save As"), m_outputPath, tr("All Files (*.*)"));
    if (path.isEmpty())
        return;
    const QFileInfo chosen(path);
    m_ui.m_fileName->setText(chosen.fileName());
    m_ui.m_outputFolderControl->setCurrentText(forwardSlashes(chosen.absolutePath()));
    updateOutputPath();
}

// A relative folder is resolved against the current directory. The folder C:/Movies and the name
// clip.mp4 give C:/Movies/clip.mp4.
void OpenVideolinkDialog::updateOutputPath()
{
    m_outputPath = QFileInfo(m_ui.m_outputFolderControl->currentText()).absoluteFilePath() + QLatin1Char('/')
        + m_ui.m_fileName->text();
}

void OpenVideolinkDialog::accept()
{
    updateOutputPath();
    // Taken from the whole path, not from the folder field: a name typed as a/clip.mp4 has the
    // subfolder a created too.
    const QString folder = QFileInfo(m_outputPath).absolutePath();
    bool writable = QDir().mkpath(folder);
    if (writable) {
        // Opening a real file shows whether the folder can be written to. The probe is deleted
        // again when it goes out of scope.
        QTemporaryFile probe(folder + QStringLiteral("/XXXXXX.tmp"));
        writable = probe.open();
    }
    if (!writable) {
        QMessageBox::warning(this, QStringLiteral("Tonaspect Video"),
            tr("Files cannot be saved in this folder:\n%1\n\nPlease choose a different folder.")
                .arg(forwardSlashes(folder)),
            QMessageBox::Ok);
        m_ui.m_outputFolderControl->setFocus();
        return;
    }
    // Needed when the box was unticked and ticked again: unticking stored a refusal, and ticking
    // does not store anything.
    confirmedSetting(true, true);
    QSettings settings;
    const QString video = chosenVideo();
    // Read by fillFormatLists for the next link. Without a positive height, as with audio only,
    // the stored height stays as it was.
    settings.setValue(QStringLiteral("Settings/videoDownloadIncludeVideo"), !video.isEmpty());
    const int height = WebLinkFormats::findFormat(m_formats, video).value(QLatin1String("height")).toInt(0);
    if (height >= 1)
        settings.setValue(QStringLiteral("Settings/videoDownloadHeight"), height);
    QDialog::accept();
}

// QDialog's accept and reject both end here, so the folder is remembered after Cancel as well.
void OpenVideolinkDialog::done(int result)
{
    addRecentFolder(forwardSlashes(m_ui.m_outputFolderControl->currentText()));
    QDialog::done(result);
}
