/*
 * Keeps an export record and three combo boxes in step. init fills the format list, builds the
 * dependent rows and then connects the handlers. From then on a format change writes the record,
 * refills the rows from it and emits formatChanged, in that order. The option combo serves several
 * settings, so the record's format decides which field its value goes to. Signals are blocked
 * while lists are filled, so that filling them does not count as a choice by the user.
 */
#include "Dialogs/Export/Audio/AudioCompressionController.h"

#include "Settings/Export/AudioExportOptions.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>

#include <vector>

namespace {

// These values are stored in the record and as item data, and they are also the positions in the
// format combo, because init selects the entry by using the stored format as an index.
enum Format { Wav = 0, Flac = 1, Mp3 = 2, Ogg = 3, Aac = 4, Alac = 5, Opus = 6 };

bool usesBitDepth(int format) { return format == Wav || format == Flac || format == Alac; }

// Looks the value up in the item data, not the text. A value without an entry gives -1 and leaves
// the selection as it is.
void selectData(QComboBox* combo, int value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

AudioCompressionController::AudioCompressionController(QObject* parent, QComboBox* formatCombo, QLabel* optionLabel,
    QComboBox* optionCombo, QLabel* secondLabel, QComboBox* secondCombo, Options::AudioExportOptions* record)
    : QObject(parent)
    , m_formatCombo(formatCombo)
    , m_optionLabel(optionLabel)
    , m_optionCombo(optionCombo)
    , m_secondLabel(secondLabel)
    , m_secondCombo(secondCombo)
    , m_record(record)
{
}

// Must run before user input can reach the record, since the handlers are connected here.
// Connecting after the first fill means that neither the fill nor rebuildOptions emits
// formatChanged during setup.
void AudioCompressionController::init()
{
    {
        const QSignalBlocker block(m_formatCombo);
        m_formatCombo->clear();
        m_formatCombo->addItem(tr("WAV - uncompressed"), Wav);
        m_formatCombo->addItem(tr("FLAC - lossless"), Flac);
        m_formatCombo->addItem(tr("MP3 - lossy"), Mp3);
        m_formatCombo->addItem(tr("Ogg Vorbis - lossy"), Ogg);
        m_formatCombo->addItem(tr("AAC (.m4a) - lossy"), Aac);
        m_formatCombo->addItem(tr("ALAC (.m4a) - lossless"), Alac);
        m_formatCombo->addItem(tr("Opus - lossy"), Opus);
        // An index, not a lookup: it works because the entries above are added in the order of the
        // enum, so Mp3 (2) is the third entry.
        m_formatCombo->setCurrentIndex(m_record->format);
    }
    rebuildOptions();
    connect(m_formatCombo, &QComboBox::currentIndexChanged, this, &AudioCompressionController::onFormatIndexChanged);
    connect(m_optionCombo, &QComboBox::currentIndexChanged, this, &AudioCompressionController::onOptionIndexChanged);
    connect(m_secondCombo, &QComboBox::currentIndexChanged, this, &AudioCompressionController::onCompressionIndexChanged);
}

// Rebuilds the rows from the record alone, so the record's format must be set before the call.
void AudioCompressionController::rebuildOptions()
{
    // Without the blockers, clear() and the first addItem() would change the current index, and
    // onOptionIndexChanged would overwrite the stored choice with the first entry's value.
    const QSignalBlocker blockOption(m_optionCombo);
    const QSignalBlocker blockSecond(m_secondCombo);
    const int format = m_record->format;
    m_optionCombo->clear();
    m_secondCombo->clear();
    m_secondLabel->setVisible(format == Flac);
    m_secondCombo->setVisible(format == Flac);
    if (usesBitDepth(format)) {
        m_optionLabel->setText(tr("Bit depth:"));
        m_optionCombo->setToolTip(tr("Bit depth of the exported samples. Higher is more precise."));
        m_optionCombo->addItem(tr("%1-bit").arg(16), 16);
        m_optionCombo->addItem(tr("%1-bit").arg(24), 24);
        if (format == Wav)
            m_optionCombo->addItem(tr("32-bit float"), 32);
        std::vector<int> offered { 16, 24 };
        if (format == Wav)
            offered.push_back(32);
        // Picks the largest offered depth that is not above the stored one, or the smallest
        // offered when there is none. Going from WAV at 32 to FLAC gives 24, and a stored 20 gives
        // 16.
        int snapped = offered.front();
        for (int depth : offered) {
            if (depth <= m_record->bitDepth)
                snapped = depth;
        }
        // Written back by hand because the combo's signals are blocked here, so the handler would
        // not bring the record in line with the entry shown.
        m_record->bitDepth = snapped;
        selectData(m_optionCombo, snapped);
    } else if (format == Mp3) {
        m_optionLabel->setText(tr("Quality:"));
        m_optionCombo->setToolTip(
            tr("MP3 encoding quality. A higher bitrate / lower V-number is better quality and a larger file."));
        // The data are steps of the mp3Quality scale and skip some numbers, so an entry's position
        // is not its value: V2 sits at position 2 but stores 3.
        m_optionCombo->addItem(tr("320 kbit/s (CBR)"), 0);
        m_optionCombo->addItem(tr("V0 (~245 kbit/s, best VBR)"), 1);
        m_optionCombo->addItem(tr("V2 (~190 kbit/s)"), 3);
        m_optionCombo->addItem(tr("V4 (~165 kbit/s)"), 5);
        m_optionCombo->addItem(tr("V6 (~130 kbit/s)"), 7);
        selectData(m_optionCombo, m_record->mp3Quality);
    } else {
        m_optionLabel->setText(tr("Bitrate:"));
        m_optionCombo->setToolTip(tr("Target audio bitrate. Higher is better quality and a larger file."));
        for (int rate : { 96, 128, 160, 192, 256, 320 })
            m_optionCombo->addItem(tr("%1 kbit/s").arg(rate), rate);
        selectData(m_optionCombo, m_record->lossyBitrateKbps);
    }
    if (format == Flac) {
        m_secondLabel->setText(tr("Compression:"));
        m_secondCombo->setToolTip(
            tr("FLAC compression level: higher is smaller but slower. Quality is always lossless."));
        for (int level = 0; level <= 8; ++level) {
            QString text = QString::number(level);
            if (level == 0)
                text = tr("0 - fastest");
            else if (level == 5)
                text = tr("5 - default");
            else if (level == 8)
                text = tr("8 - smallest");
            m_secondCombo->addItem(text, level);
        }
        selectData(m_secondCombo, m_record->flacCompressionLevel);
    }
}

int AudioCompressionController::currentFormat() const { return m_formatCombo->currentData().toInt(); }

// The record is updated first because rebuildOptions reads it, and the signal comes last so that
// its receivers find both the record and the rows already in the new state.
void AudioCompressionController::onFormatIndexChanged(int index)
{
    if (index < 0)
        return;
    m_record->format = m_formatCombo->itemData(index).toInt();
    m_record->extension = Options::AudioExportOptions::extensionOf(m_record->format);
    rebuildOptions();
    emit formatChanged(m_record->format);
}

// An index of -1 means that the combo has no current entry, so there is no value to store.
void AudioCompressionController::onOptionIndexChanged(int index)
{
    if (index < 0)
        return;
    const int value = m_optionCombo->itemData(index).toInt();
    if (usesBitDepth(m_record->format))
        m_record->bitDepth = value;
    else if (m_record->format == Mp3)
        m_record->mp3Quality = value;
    else
        m_record->lossyBitrateKbps = value;
}

void AudioCompressionController::onCompressionIndexChanged(int index)
{
    if (index >= 0 && m_record->format == Flac)
        m_record->flacCompressionLevel = m_secondCombo->itemData(index).toInt();
}

bool AudioCompressionController::selectFormatForExtension(const QString& extension)
{
    // The list is in lower case, so the typed text is lowered first: "WAV" matches "wav".
    const QString ext = extension.toLower();
    static const QStringList known { "wav", "flac", "mp3", "ogg", "m4a", "opus" };
    if (!known.contains(ext))
        return false;
    // Compares extensions, not formats, because AAC and ALAC both use m4a: typing it while ALAC is
    // chosen must keep ALAC and not jump to another format.
    if (ext == Options::AudioExportOptions::extensionOf(m_record->format))
        return false;
    const int index = m_formatCombo->findData(Options::AudioExportOptions::formatFromExtension(ext));
    if (index < 0)
        return false;
    // Once init has run, this goes through onFormatIndexChanged, which updates the record and the
    // rows just as a choice by hand does.
    m_formatCombo->setCurrentIndex(index);
    return true;
}
