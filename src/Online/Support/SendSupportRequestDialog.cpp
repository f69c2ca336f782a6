/*
 * Shows one form in two modes, support request and crash report, and sends what the user entered
 * together with files. The constructor builds the widgets, sets the mode and fills in the stored
 * contact. Send leads through onAccepted(), which checks the input, to send(), which makes the
 * chosen attachments, signs the fields and uploads. The outcome goes to onSent(), which closes the
 * dialog, or to onSendFailed(), which leaves it open for another try. Attachments made here are
 * listed in tempFiles and live until the dialog is destroyed.
 */
#include "Online/Support/SendSupportRequestDialog.h"

#include "AudioFiles/Cache/PrivateFolder.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Online/Http/MultipartSignature.h"
#include "Online/Http/MultipartUpload.h"
#include "Online/Support/SupportReply.h"
#include "Online/Support/SupportRequestHost.h"
#include "Online/Support/SupportRequestSettings.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Cursors/WaitCursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMutexLocker>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QUuid>
#include <QVBoxLayout>

#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace {

const char* const kProduct = "Tonaspect Video";
// Stands where the Mac build names its platform in the "product" field.
const char* const kPlatformTag = " [Linux]";

// The headings are only marked for translation here; tr() looks them up when they are shown. The
// link targets "#settings", "#logfile" and "#systemCheck" are compared literally in
// onLinkActivated(), so a translation has to keep them, as well as the %1 marker.
const char* const kSupportHeading = QT_TRANSLATE_NOOP("SendSupportRequestDialog",
    "<p>Send a message to <b>Wendo Software</b> with your <a href=\"#settings\">settings</a> and the "
    "<a href=\"#logfile\">log file</a> of %1. You can first run a <a href=\"#systemCheck\">system "
    "check</a>.</p>"
    "<p>Enter your name, your email address and a description of your problem, suggestion or question.</p>");
const char* const kCrashHeading = QT_TRANSLATE_NOOP("SendSupportRequestDialog",
    "<h3>%1 quit unexpectedly</h3><p>Please send a report to <b>Wendo Software</b> to help us fix this "
    "problem.</p>");
const char* const kCrashTimeHeading = QT_TRANSLATE_NOOP("SendSupportRequestDialog",
    "<h3>%1 quit unexpectedly on %2</h3><p>Please send a report to <b>Wendo Software</b> to help us fix this "
    "problem.</p>");

QString product()
{
    return QString::fromLatin1(kProduct);
}

// The contact group is stored under the product's own application name.
class ContactSettings {
public:
    // A default QSettings takes its location from the application name at the time it is built, so
    // the name is switched just before that. The old name is saved first, and the destructor puts
    // it back. Keep such an object short-lived, because the whole process sees the switched name
    // meanwhile.
    ContactSettings()
        : m_saved(QCoreApplication::applicationName())
    {
        QCoreApplication::setApplicationName(product());
        m_settings = std::make_unique<QSettings>();
        m_settings->beginGroup(QStringLiteral("SendSupportRequest"));
    }
    ~ContactSettings()
    {
        m_settings.reset();
        QCoreApplication::setApplicationName(m_saved);
    }
    QSettings& operator*() { return *m_settings; }

private:
    QString m_saved;
    std::unique_ptr<QSettings> m_settings;
};

// An empty result means that no folder could be had; newAttachmentPath() then returns an empty
// path too, and the request goes out without that attachment.
QString attachmentFolder()
{
    const QString base = PrivateFolder::userBase();
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("support");
    return PrivateFolder::ensure(folder) ? folder : QString();
}

} // namespace

// The order matters: applyMode() writes to widgets that buildForm() creates, and the choice of
// focus needs the texts from loadContact(). The focus goes to the first empty contact field, or to
// the message when both are filled.
SendSupportRequestDialog::SendSupportRequestDialog(
    QWidget* parent, bool crashReport, const QString& crashReportPath)
    : QDialog(parent)
    , crashReport(crashReport)
    , crashReportPath(crashReportPath)
{
    buildForm();
    applyMode();
    // This replaces the minimum height of 100 from buildForm(). With a name field 24 pixels high
    // the message box is held at 96, until resizeEvent() lifts the limit.
    messageEdit->setFixedHeight(4 * nameEdit->sizeHint().height());
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SendSupportRequestDialog::onAccepted);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(textLabel, &QLabel::linkActivated, this, &SendSupportRequestDialog::onLinkActivated);
    if (SupportRequestHost* host = SupportRequestHost::installed()) {
        userSettingsPath = host->userSettingsPath();
        logFilePath = host->logFilePath();
    }
    loadContact();
    if (nameEdit->text().isEmpty())
        nameEdit->setFocus(Qt::OtherFocusReason);
    else if (emailEdit->text().isEmpty())
        emailEdit->setFocus(Qt::OtherFocusReason);
    else
        messageEdit->setFocus(Qt::OtherFocusReason);
    adjustSize();
}

// The list holds just the files made by newAttachmentPath(). The log, the settings, the crash
// report and the project file are sent from their own places and must not be added to it, or they
// would be deleted here.
SendSupportRequestDialog::~SendSupportRequestDialog()
{
    for (const QString& path : std::as_const(tempFiles))
        if (!path.isEmpty() && QFileInfo::exists(path))
            QFile::remove(path);
}

void SendSupportRequestDialog::buildForm()
{
    setObjectName(QStringLiteral("SendSupportRequestDialog"));
    resize(491, 460);
    setSizeGripEnabled(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* layout = new QVBoxLayout(this);
    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setWordWrap(false);
    textLabel->setOpenExternalLinks(false);
    layout->addWidget(textLabel);
    layout->addSpacing(8);

    auto* grid = new QGridLayout;
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nameEdit->setMinimumWidth(200);
    emailEdit = new QLineEdit(this);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 2);
    grid->addWidget(new QLabel(tr("Email:"), this), 1, 0);
    grid->addWidget(emailEdit, 1, 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 1, 2);
    layout->addLayout(grid);
    layout->addSpacing(8);

    m_msgLabel = new QLabel(tr("Your Message (Optional):"), this);
    m_msgLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_msgLabel);
    messageEdit = new QPlainTextEdit(this);
    messageEdit->setObjectName(QStringLiteral("messageEdit"));
    messageEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    messageEdit->setMinimumSize(420, 100);
    messageEdit->setTabChangesFocus(true);
    layout->addWidget(messageEdit);

    auto* attachments = new QHBoxLayout;
    attachments->setSpacing(12);
    m_attachScreenshot = new QCheckBox(tr("Attach screenshot"), this);
    m_attachScreenshot->setToolTip(tr("Attach a screenshot of the app's current state."));
    m_attachAudioRecording = new QCheckBox(tr("Attach visible audio (max 10s)"), this);
    m_attachAudioRecording->setToolTip(
        tr("Attaches the visible audio range of the current recording (up to 10 seconds)."));
    m_attachProjectFile = new QCheckBox(tr("Attach project file"), this);
    m_attachProjectFile->setToolTip(
        tr("Attach the current project file (project.xml) describing your edit session."));
    attachments->addWidget(m_attachScreenshot);
    attachments->addWidget(m_attachAudioRecording);
    attachments->addWidget(m_attachProjectFile);
    attachments->addStretch();
    layout->addLayout(attachments);

    auto* restart = new QHBoxLayout;
    restart->setSpacing(12);
    m_restartAppAfterCrash = new QCheckBox(tr("Restart app"), this);
    m_restartAppAfterCrash->setToolTip(tr("Restart the app when this window closes."));
    m_restartInSafeMode = new QCheckBox(tr("Start in safe mode (reset settings)"), this);
    m_restartInSafeMode->setToolTip(tr("For when the app no longer starts: resets most settings and does not "
                                       "reopen the last session's files."));
    restart->addWidget(m_restartAppAfterCrash);
    restart->addWidget(m_restartInSafeMode);
    restart->addStretch();
    layout->addLayout(restart);
    layout->addSpacing(8);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Send"));
    layout->addWidget(buttonBox);

    setTabOrder(nameEdit, emailEdit);
    setTabOrder(emailEdit, messageEdit);
    setTabOrder(messageEdit, m_attachScreenshot);
    setTabOrder(m_attachScreenshot, m_attachAudioRecording);
    setTabOrder(m_attachAudioRecording, m_attachProjectFile);
}

// Chooses texts, check boxes and buttons for the mode. Boxes that do not belong to the mode are
// unchecked as well as hidden, because send() and the restart step after the dialog read the check
// marks and not the visibility.
void SendSupportRequestDialog::applyMode()
{
    if (crashReport) {
        setWindowTitle(tr("Send crash report"));
        fillHeading(tr(kCrashHeading));
        m_msgLabel->setText(tr("Description:"));
        messageEdit->setPlaceholderText(tr("What were you doing when the crash happened?\nOptional, but it "
                                           "helps us find the problem faster."));
        for (QCheckBox* box : { m_attachScreenshot, m_attachAudioRecording, m_attachProjectFile }) {
            box->setChecked(false);
            box->hide();
        }
        m_restartAppAfterCrash->setChecked(true);
        m_restartInSafeMode->setChecked(false);
        buttonBox->button(QDialogButtonBox::Cancel)->hide();
        return;
    }
    setWindowTitle(tr("Send Support Request"));
    fillHeading(tr(kSupportHeading));
    m_attachScreenshot->setChecked(true);
    m_attachAudioRecording->setChecked(true);
    // The project box can be ticked only when a project file exists now; send() looks the path up
    // again.
    const bool hasProject = !projectFilePath().isEmpty();
    m_attachProjectFile->setChecked(hasProject);
    m_attachProjectFile->setEnabled(hasProject);
    for (QCheckBox* box : { m_restartAppAfterCrash, m_restartInSafeMode }) {
        box->setChecked(false);
        box->hide();
    }
}

// Fills each %1 with the product name. Plain replacement leaves other percent signs in the text
// alone.
void SendSupportRequestDialog::fillHeading(const QString& heading)
{
    textLabel->setText(QString(heading).replace(QStringLiteral("%1"), product()));
}

// Turns the crash form into one for an earlier crash: the heading names the time, the restart
// boxes no longer apply and Cancel is offered again. %2 is filled by replace(), since arg() would
// put the time into the lowest marker, %1, which fillHeading() needs for the product name.
void SendSupportRequestDialog::setCrashTime(const QDateTime& time)
{
    fillHeading(
        tr(kCrashTimeHeading).replace(QStringLiteral("%2"), QLocale().toString(time, QLocale::ShortFormat)));
    for (QCheckBox* box : { m_restartAppAfterCrash, m_restartInSafeMode }) {
        box->setChecked(false);
        box->hide();
    }
    buttonBox->button(QDialogButtonBox::Cancel)->show();
    adjustSize();
}

void SendSupportRequestDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    painted = true;
}

// Resize events before the first paint come from the initial layout, and the fixed message height
// has to survive them. After it, a resize frees the message box so that it can grow and shrink
// with the window.
void SendSupportRequestDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (painted) {
        messageEdit->setMinimumSize(0, 0);
        messageEdit->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void SendSupportRequestDialog::showBox(
    QMessageBox::Icon icon, const QString& title, const QString& text, Qt::TextFormat format)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(format);
    box.exec();
}

// When no name is stored, the login name from the USER variable is offered; it is saved only once
// the user sends.
void SendSupportRequestDialog::loadContact()
{
    ContactSettings settings;
    QString name = (*settings).value(QStringLiteral("name")).toString();
    if (name.isEmpty())
        name = QString::fromLocal8Bit(qgetenv("USER"));
    nameEdit->setText(name);
    emailEdit->setText((*settings).value(QStringLiteral("email")).toString());
}

void SendSupportRequestDialog::saveContact()
{
    ContactSettings settings;
    (*settings).setValue(QStringLiteral("name"), nameEdit->text().trimmed());
    (*settings).setValue(QStringLiteral("email"), emailEdit->text().trimmed());
}

// Wants a name, an @ sign and a host that ends in a dot and at least two letters. A host without a
// dot is refused, and so is one whose last part is a single letter or has digits. The anchors
// reject surrounding spaces, so the caller trims first.
bool SendSupportRequestDialog::isValidEmail(const QString& address)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

// The checks run from the log file to the form of the email address, and the first that fails
// shows its box and returns with the dialog still open. The log file comes first because no input
// in the form could make up for its absence.
void SendSupportRequestDialog::onAccepted()
{
    if (!QFileInfo::exists(logFilePath)) {
        showBox(QMessageBox::Warning, tr("Send Support Request"),
            tr("The %1 log file was not found. Run %2, reproduce the problem, then send the request again.")
                .arg(product(), product()),
            Qt::AutoText);
        return;
    }
    const QString name = nameEdit->text().trimmed();
    const QString email = emailEdit->text().trimmed();
    const QString invalidField = tr("The %1 field is empty. Please enter your %2.");
    if (name.isEmpty()) {
        showBox(QMessageBox::Warning, tr("Invalid Input"), invalidField.arg(tr("name"), tr("name")),
            Qt::AutoText);
        return;
    }
    if (email.isEmpty()) {
        showBox(QMessageBox::Warning, tr("Invalid Input"), invalidField.arg(tr("email"), tr("email address")),
            Qt::AutoText);
        return;
    }
    if (!isValidEmail(email)) {
        showBox(QMessageBox::Warning, tr("Invalid Input"),
            tr("The email address you entered is invalid. Please enter a valid email address."),
            Qt::AutoText);
        return;
    }
    // The contact is stored before the transfer, so it is kept even when sending fails. The dialog
    // is disabled so that Send cannot be pressed twice; onSendFailed() enables it again, while
    // onSent() closes it.
    saveContact();
    setEnabled(false);
    waitCursor = std::make_unique<WaitCursor>();
    send(name, email, messageEdit->toPlainText());
}

// Makes the attachments first, then the signed fields, then uploads and waits for the answer. An
// attachment that cannot be made leaves its path empty and does not stop the request. The result
// is also shown to the user from here, so a caller need not report it.
bool SendSupportRequestDialog::send(const QString& name, const QString& email, const QString& message)
{
    QString screenshot;
    QString audio;
    QString project;
    if (m_attachScreenshot->isChecked())
        screenshot = makeScreenshot();
    if (m_attachAudioRecording->isChecked())
        audio = makeAudioClip();
    if (m_attachProjectFile->isChecked())
        project = projectFilePath();

    const SupportRequestHost* host = SupportRequestHost::installed();
    // The signature is computed over these seven fields and then inserted as "hash", so it is not
    // part of its own input. A field added after that point would travel unsigned. Each attempt
    // gets a new requestId, also when the user retries with the same text.
    HttpClient::FormFields fields {
        { QStringLiteral("name"), name },
        { QStringLiteral("sender"), email },
        { QStringLiteral("message"), message },
        { QStringLiteral("product"), product() + QString::fromLatin1(kPlatformTag) },
        { QStringLiteral("version"), host ? host->versionText() : QString() },
        { QStringLiteral("type"), crashReport ? QStringLiteral("crash") : QStringLiteral("feedback") },
        { QStringLiteral("requestId"), QUuid::createUuid().toString(QUuid::WithoutBraces) },
    };
    // The service checks this form of signature: the values joined without separators.
    fields.insert(QStringLiteral("hash"),
        QString::fromLatin1(
            HttpClient::signParameters(SupportRequestSettings::signatureKey(), fields).toHex()));
    const HttpClient::FormFiles files {
        { QStringLiteral("logfile"), logFilePath },
        { QStringLiteral("usersettings"), userSettingsPath },
        { QStringLiteral("crashreport"), crashReportPath },
        { QStringLiteral("screenshot"), screenshot },
        { QStringLiteral("audio"), audio },
        { QStringLiteral("projectfile"), project },
    };

    QJsonObject reply;
    QByteArray raw;
    const bool ok = HttpClient::requestMultipartJson(
        SupportRequestSettings::endpointUrl(), fields, files, reply, &raw, 30000);
    const SupportReply outcome = SupportReply::interpret(ok, reply);
    if (outcome.sent) {
        Logger::logf(Logger::Message, "Support request sent, support ID %d", outcome.supportId);
        onSent();
        return true;
    }
    logErrorQString(QStringLiteral("Support request not sent: %1").arg(outcome.reason));
    onSendFailed(outcome.reason);
    return false;
}

void SendSupportRequestDialog::onSent()
{
    waitCursor.reset();
    showBox(QMessageBox::Information, tr("Support Request Sent"),
        tr("Your support request was successfully sent, thank you."), Qt::AutoText);
    accept();
}

// The box shows rich text, so the address and the reason are escaped; otherwise a "<" in the
// reason could be read as a tag. Each arg() applies just to the literal before it, and the one for
// the address fills both of its %1 markers.
void SendSupportRequestDialog::onSendFailed(const QString& reason)
{
    setEnabled(true);
    waitCursor.reset();
    const QString address = SupportRequestSettings::supportEmail().toHtmlEscaped();
    showBox(QMessageBox::Warning, tr("Send Error"),
        tr("The support request could not be sent. Check your internet connection and try again, or email ")
            + QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address)
            + QStringLiteral(".<br/><br/><i>(%1)</i>").arg(reason.toHtmlEscaped()),
        Qt::RichText);
}

void SendSupportRequestDialog::onLinkActivated(const QString& link)
{
    SupportRequestHost* host = SupportRequestHost::installed();
    if (!host)
        return;
    if (link == QLatin1String("#settings")) {
        host->showTextFile(this, userSettingsPath);
    } else if (link == QLatin1String("#logfile")) {
        host->showTextFile(this, logFilePath);
    } else if (link == QLatin1String("#systemCheck")) {
        // The note is added once, however often the check is run. It goes in at the cursor, on a
        // new line if there is text: "Hum" with the cursor at its end becomes "Hum", then "system
        // check" on the next line.
        if (host->runSystemCheck(this) > 0 && !systemCheckNoted) {
            if (!messageEdit->toPlainText().isEmpty())
                messageEdit->insertPlainText(QStringLiteral("\n"));
            messageEdit->insertPlainText(tr("system check") + QLatin1Char('\n'));
            systemCheckNoted = true;
        }
    }
}

// Opening the temporary file creates it under a unique name in place of the XXXXXX, which reserves
// the name; fileName() gives the final name only after that. Automatic removal is off because the
// file has to outlast this function: the caller writes into it and the dialog's destructor deletes
// it.
QString SendSupportRequestDialog::newAttachmentPath(const QString& pattern)
{
    const QString folder = attachmentFolder();
    if (folder.isEmpty())
        return {};
    QTemporaryFile file(folder + QLatin1Char('/') + pattern);
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    tempFiles.append(file.fileName());
    return file.fileName();
}

// The image is fetched before a file is reserved, so a missing host or an empty image leaves no
// file behind. If saving fails, the reserved file stays listed for the destructor.
QString SendSupportRequestDialog::makeScreenshot()
{
    SupportRequestHost* host = SupportRequestHost::installed();
    if (!host)
        return {};
    const QImage image = host->grabMainWindow();
    if (image.isNull())
        return {};
    const QString path = newAttachmentPath(QStringLiteral("screenshot_XXXXXX.jpg"));
    if (path.isEmpty() || !image.save(path, "JPEG", 65))
        return {};
    return path;
}

QString SendSupportRequestDialog::makeAudioClip()
{
    AppEngine* engine = AppEngine::current();
    FileSession* session = engine && engine->hasActiveSession() ? engine->getCurrentSession() : nullptr;
    if (!session)
        return {};
    const QString path = newAttachmentPath(QStringLiteral("audio_XXXXXX.flac"));
    if (path.isEmpty())
        return {};
    // A failed clip is deleted at once and taken off the list, so that no partial file is attached
    // or kept.
    if (!writeAudioClip(session->fileManager(), session->viewRange(), path)) {
        QFile::remove(path);
        tempFiles.removeAll(path);
        return {};
    }
    return path;
}

// Writes the visible range, cut to the recording and to ten seconds from its start, as a 16-bit
// FLAC file. It returns true only when all frames were written; an empty range or a store without
// a file gives false before any file is opened.
bool SendSupportRequestDialog::writeAudioClip(
    FileManager& store, const FrameRange& visible, const QString& path)
{
    if (!store.hasLoadedFile() && !store.hasRecordingFile())
        return false;
    const int rate = static_cast<int>(store.getSampleRate());
    const int channels = store.getChannelCount();
    if (rate < 1 || channels < 1)
        return false;
    const int32_t length = store.getEndFrame();
    // At a rate of 48000 and a length of 1000000 frames, a view from -500 to 600000 becomes 0 to
    // 600000, and the limit of 480000 frames then applies. The count is computed in 64 bits so
    // that ten times the rate cannot overflow.
    const int32_t start = std::clamp(visible.start, 0, length);
    const int32_t end = std::clamp(visible.end, 0, length);
    const int64_t count = std::min<int64_t>(int64_t(end) - start, int64_t(10) * rate);
    if (count < 1)
        return false;
    // The samples are interleaved, one value per channel in each frame: 480000 stereo frames need
    // 960000 floats. Whatever the read does not fill stays silent.
    std::vector<float> samples(static_cast<size_t>(count) * static_cast<size_t>(channels), 0.0f);
    {
        // The lock covers just the read, so the store is free again while the clip is encoded.
        QMutexLocker lock(&store.mutex());
        store.readFrames(samples.data(), start, static_cast<int32_t>(count), false, false);
    }
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // The count here is in frames, not single samples, and a short write counts as failure.
    const bool written = file && sf_writef_float(file, samples.data(), count) == count;
    if (file)
        sf_close(file);
    return written;
}

// Returns a path only for an active session that is a SessionHandle, holds a project and has its
// project.xml on disk. The cast yields null for another kind of session, which then counts as
// having no project.
QString SendSupportRequestDialog::projectFilePath()
{
    AppEngine* engine = AppEngine::current();
    if (!engine || !engine->hasActiveSession())
        return {};
    const auto* session = dynamic_cast<const SessionHandle*>(engine->getCurrentSession());
    if (!session || !session->isProject())
        return {};
    const QString path = session->windowFilePath() + QStringLiteral("/project.xml");
    return QFileInfo::exists(path) ? path : QString();
}
