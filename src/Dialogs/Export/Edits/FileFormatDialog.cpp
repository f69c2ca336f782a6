/*
 * Compares a document's present format with the one the user picks, and closes as accepted only
 * after a confirmed change. The constructor lays out the form, shows the current values, fills the
 * three combo boxes and only then connects them, so that each later choice runs updateOkButton().
 * That calls readChoices(), which turns the combo boxes into the result members and m_changed.
 * accept() reads the choices once more, lists the changes and the losses, and asks. Nothing is
 * converted here: the results just wait in the members.
 */
#include "Dialogs/Export/Edits/FileFormatDialog.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Engine/Commands/SliderDataAccess.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

FileFormatDialog::FileFormatDialog(QWidget* parent, SessionHandle* document)
    : QDialog(parent)
    , m_document(document)
{
    // The form is built before the checks, so the early returns below still leave a complete
    // window. In those cases the combo boxes stay empty and unconnected, which readChoices() takes
    // as "no change".
    buildForm();
    if (!m_document)
        return;
    // The label shows rich text, so the name is escaped; a "<" or "&" in it would otherwise be
    // read as markup.
    m_fileName->setText(QStringLiteral("<b>%1</b>").arg(m_document->displayName().toHtmlEscaped()));
    Format current;
    if (!currentFormat(current))
        return;
    m_samplingRate->setText(tr("%1 Hz").arg(current.rate));
    m_bits->setText(sampleSizeName(current.bitDepth));
    m_channels->setText(channelName(current.channels));

    const FileManager& store = m_document->constFileManager();
    const QString source = QString::fromStdString(store.getDocumentPath());
    const QString data = QString::fromStdString(store.filePath(store.getLoadedFileNumber()));
    // The note appears only when the loaded audio lies in a different file from the document
    // itself, and never for a project. Both paths are made absolute first, so two spellings of one
    // path, relative and absolute, do not count as different.
    if (!source.isEmpty() && !data.isEmpty()
        && QFileInfo(source).absoluteFilePath() != QFileInfo(data).absoluteFilePath()
        && !m_document->isProject()) {
        m_sourceNote->setText(
            tr("Converting from the decoded audio, not from %1 itself.").arg(QFileInfo(source).fileName()));
        m_sourceNote->show();
    }
    Logger::logf(Logger::Message, "Convert Format on '%s': %d Hz, %s, %s",
        m_document->windowTitle().toUtf8().constData(), current.rate,
        sampleSizeName(current.bitDepth).toUtf8().constData(),
        channelName(current.channels).toUtf8().constData());

    fillChoices(current);
    connect(m_newSamplingRate, &QComboBox::currentTextChanged, this, &FileFormatDialog::updateOkButton);
    connect(m_newBitDepthCombo, &QComboBox::currentIndexChanged, this, &FileFormatDialog::updateOkButton);
    connect(m_newChannelFormat, &QComboBox::currentIndexChanged, this, &FileFormatDialog::updateOkButton);
    // No signal has reached updateOkButton() yet. This first call saves the button's original text
    // and disables it, since all three boxes stand on "no change".
    updateOkButton();
    adjustSize();
    resize(minimumSizeHint());
}

void FileFormatDialog::buildForm()
{
    setObjectName(QStringLiteral("FileFormatDialog"));
    setWindowTitle(tr("Convert Format"));
    resize(480, 260);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(18);
    // Grid columns: 0 holds the captions, 1 the current values, 2 a fixed gap, 3 the new values,
    // and 4 takes up the spare width.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    const auto bold = [this](const QString& text, const char* name) {
        auto* label = named(new QLabel(text, this), name);
        QFont font = label->font();
        font.setWeight(QFont::Bold);
        label->setFont(font);
        return label;
    };
    grid->addWidget(bold(tr("File:"), "label"), 0, 0);
    m_fileName = named(new QLabel(QStringLiteral("filename"), this), "m_fileName");
    grid->addWidget(m_fileName, 1, 0, 1, 6);
    grid->addItem(new QSpacerItem(0, 10), 2, 0);
    grid->addWidget(bold(tr("Current:"), "m_currentLabel"), 3, 1);
    grid->addWidget(named(new QLabel(tr("Change to:"), this), "m_changeToLabel"), 3, 3);
    grid->addWidget(bold(tr("Sampling Rate:"), "label_2"), 4, 0);
    m_samplingRate = named(new QLabel(QStringLiteral("rate"), this), "m_samplingRate");
    grid->addWidget(m_samplingRate, 4, 1);
    m_newSamplingRate = named(new FontStyleComboBox(this), "m_newSamplingRate");
    m_newSamplingRate->setMinimumWidth(120);
    m_newSamplingRate->setEditable(false);
    grid->addWidget(m_newSamplingRate, 4, 3);
    grid->addItem(new QSpacerItem(0, 6), 5, 0);
    grid->addWidget(bold(tr("Bit Depth:"), "label_3"), 6, 0);
    m_bits = named(new QLabel(QStringLiteral("bits"), this), "m_bits");
    grid->addWidget(m_bits, 6, 1);
    m_newBitDepthCombo = named(new FontStyleComboBox(this), "m_newBitDepth");
    grid->addWidget(m_newBitDepthCombo, 6, 3);
    grid->addItem(new QSpacerItem(0, 6), 7, 0);
    grid->addWidget(bold(tr("Channel Format:"), "label_4"), 8, 0);
    m_channels = named(new QLabel(QStringLiteral("format"), this), "m_channels");
    grid->addWidget(m_channels, 8, 1);
    m_newChannelFormat = named(new FontStyleComboBox(this), "m_newChannelFormat");
    grid->addWidget(m_newChannelFormat, 8, 3);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed), 4, 2);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 4, 4);
    layout->addLayout(grid);
    m_sourceNote = named(new QLabel(this), "m_sourceNote");
    m_sourceNote->setWordWrap(true);
    // Hidden until the constructor finds that the audio comes from another file.
    m_sourceNote->hide();
    layout->addWidget(m_sourceNote);
    layout->addStretch();
    m_buttonBox
        = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    // Goes to this class's accept(), which asks first, and not straight to QDialog::accept().
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &FileFormatDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    DialogHelpButton::addToButtonBox(m_buttonBox, "ref-edit-fileFormat");
    layout->addWidget(m_buttonBox);
}

QString FileFormatDialog::channelName(int channels) const
{
    // Any count other than 1 or 2 gives an empty text, so the current value is then blank.
    return channels == 1 ? monoText() : channels == 2 ? stereoText() : QString();
}

bool FileFormatDialog::currentFormat(Format& format) const
{
    if (!m_document)
        return false;
    uint32_t rate = 0;
    int channels = 0;
    uint32_t depth = 0;
    // The output is written only on success. After a failure the caller's Format keeps what it
    // held, which is zeros for a fresh one.
    if (!m_document->constFileManager().getFileFormat(rate, channels, depth))
        return false;
    format.rate = int(rate);
    format.channels = channels;
    format.bitDepth = int(depth);
    return true;
}

void FileFormatDialog::fillChoices(const Format& current)
{
    const QSignalBlocker blockRate(m_newSamplingRate);
    const QSignalBlocker blockBits(m_newBitDepthCombo);
    const QSignalBlocker blockChannels(m_newChannelFormat);
    // "no change" must be the first entry of each box and carries no data, because readChoices()
    // recognizes it by index 0. The later entries carry their rate, depth code or channel count as
    // item data.
    for (FontStyleComboBox* combo : { m_newSamplingRate, m_newBitDepthCombo, m_newChannelFormat })
        combo->addStyledItem(tr("no change"), false, true);
    // The rate in use is listed too, flagged as current. Picking it has the same effect as "no
    // change", since readChoices() compares values and not indexes.
    for (int rate : DeviceOptionsManager::getStandardSampleRates())
        m_newSamplingRate->addStyledItem(tr("%1 Hz").arg(rate), rate == current.rate, false, rate);
    for (int depth = 0; depth < 3; ++depth)
        m_newBitDepthCombo->addStyledItem(sampleSizeName(depth), depth == current.bitDepth, false, depth);
    for (int channels = 1; channels <= 2; ++channels)
        m_newChannelFormat->addStyledItem(
            channelName(channels), channels == current.channels, false, channels);
    for (FontStyleComboBox* combo : { m_newSamplingRate, m_newBitDepthCombo, m_newChannelFormat })
        combo->setCurrentIndex(0);
}

void FileFormatDialog::readChoices()
{
    // The document is asked again on each call, so the comparison uses its format at this moment.
    // If that cannot be read, zeros stand in.
    Format current;
    if (!currentFormat(current))
        current = Format();
    const auto choice = [](const QComboBox* combo, int unchanged) {
        // Index 0 is "no change" and -1 is an empty box; both keep the current value. Without this
        // test their missing data would convert to 0.
        return combo->currentIndex() <= 0 ? unchanged : combo->currentData().toInt();
    };
    // For example, with 44100 Hz, 2 channels and depth 0, picking 48000 Hz alone gives 48000, 2
    // and 0, and m_changed is true. Picking 44100 Hz gives 44100, 2 and 0, and m_changed is false.
    m_newSampleRate = choice(m_newSamplingRate, current.rate);
    m_newChannelCount = choice(m_newChannelFormat, current.channels);
    m_newBitDepth = choice(m_newBitDepthCombo, current.bitDepth);
    m_changed = m_newSampleRate != current.rate || m_newChannelCount != current.channels
        || m_newBitDepth != current.bitDepth;
}

void FileFormatDialog::updateOkButton()
{
    QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok);
    if (!ok)
        return;
    // The original text has to be saved before the first setText() below; later it could be
    // "Convert". An empty m_okText means that it has not been saved yet.
    if (m_okText.isEmpty())
        m_okText = ok->text();
    readChoices();
    ok->setText(m_changed ? tr("Convert") : m_okText);
    ok->setEnabled(m_changed);
}

void FileFormatDialog::accept()
{
    readChoices();
    // Reached when the constructor returned early, since the OK button is then never disabled. It
    // also guarantees a document below: without one the boxes are empty, so nothing can have
    // changed.
    if (!m_changed) {
        reject();
        return;
    }
    Format current;
    currentFormat(current);
    QString summary;
    if (m_newSampleRate != current.rate)
        summary += tr("Sampling Rate")
            + QStringLiteral(": %1 Hz &rarr; %2 Hz").arg(current.rate).arg(m_newSampleRate);
    if (m_newChannelCount != current.channels)
        summary += QStringLiteral("<br/>") + tr("Channels")
            + QStringLiteral(": %1 &rarr; %2")
                  .arg(channelName(current.channels), channelName(m_newChannelCount));
    if (m_newBitDepth != current.bitDepth)
        summary += QStringLiteral("<br/>") + tr("Bit Depth")
            + QStringLiteral(": %1 &rarr; %2")
                  .arg(sampleSizeName(current.bitDepth), sampleSizeName(m_newBitDepth));
    QString message = tr("Convert into a new document:") + QStringLiteral("<br/><br/>") + summary;

    // Only what this document really has is named. With a video and a moved history cursor, the
    // sentence ends "will not carry over the video, the edit history."
    QStringList losses;
    if (m_document->hasVideo())
        losses << tr("the video");
    if (m_document->secondTrackHasAudio())
        losses << tr("the second audio track");
    // Slider data without any lines counts as nothing to lose.
    if (const SliderDataAccess* sliders = m_document->document().sliderData();
        sliders && sliders->lineCount() > 0)
        losses << tr("the note sliders");
    if (m_document->document().history().cursor() > 0)
        losses << tr("the edit history");
    if (!losses.isEmpty())
        message += QStringLiteral("<br/><br/>")
            + tr("Audio only - it will not carry over %1.").arg(losses.join(QStringLiteral(", ")));

    QMessageBox box(
        QMessageBox::Question, tr("Convert Format"), message, QMessageBox::Ok | QMessageBox::Cancel, this);
    // The message is built with <br/> and &rarr;, so it must be shown as rich text.
    box.setTextFormat(Qt::RichText);
    box.setDefaultButton(static_cast<QPushButton*>(nullptr));
    // The base class is called directly, because this override would ask again. On Cancel nothing
    // is called, so the dialog stays open with the choices intact.
    if (box.exec() == QMessageBox::Ok)
        QDialog::accept();
}
