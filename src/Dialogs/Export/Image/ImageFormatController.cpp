/*
 * Offers the image formats that can be written, shows the quality controls while the chosen one is
 * lossy, and stores the choices in the export options record. init() fills both combo boxes and
 * then connects them, so nothing reacts to the user before it has run. After that the record
 * decides what is shown: a format change is written there first, and updateQualityControls() reads
 * it back. The extensions and the file dialog filter come from the same format list as the combo
 * box.
 */
#include "Dialogs/Export/Image/ImageFormatController.h"

#include "Dialogs/Export/Base/ExportRangeController.h"
#include "Dialogs/Export/Image/ImageExportOptions.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QImageWriter>
#include <QSignalBlocker>

namespace {

// One list for the whole process, created on first use; while it is empty, QImageWriter's own list
// applies.
QList<QByteArray>& testFormats()
{
    static QList<QByteArray> formats;
    return formats;
}

QList<QByteArray> supportedFormats()
{
    return testFormats().isEmpty() ? QImageWriter::supportedImageFormats() : testFormats();
}

struct FormatEntry {
    int format;
    const char* text;
    const char* dialogName;
};

// Indexed directly as kEntries[format], so the position of a row must equal the value of its
// enumerator. The texts are only marked for translation here; the lookups must pass the same
// contexts to find them.
constexpr FormatEntry kEntries[] = {
    { Options::ImageExportOptions::Png, QT_TRANSLATE_NOOP("ImageFormatController", "PNG - lossless"),
        QT_TRANSLATE_NOOP("ExportImageDialog", "PNG Image") },
    { Options::ImageExportOptions::Jpeg, QT_TRANSLATE_NOOP("ImageFormatController", "JPEG - lossy"),
        QT_TRANSLATE_NOOP("ExportImageDialog", "JPEG Image") },
    { Options::ImageExportOptions::WebP, QT_TRANSLATE_NOOP("ImageFormatController", "WebP - lossy"),
        QT_TRANSLATE_NOOP("ExportImageDialog", "WebP Image") },
};

// The names are compared case-sensitively, in lower case. JPEG counts as supported under either of
// its two names, and a value other than Png or Jpeg is tested as WebP.
bool isSupported(int format, const QList<QByteArray>& supported)
{
    switch (format) {
    case Options::ImageExportOptions::Png:
        return supported.contains("png");
    case Options::ImageExportOptions::Jpeg:
        return supported.contains("jpg") || supported.contains("jpeg");
    default:
        return supported.contains("webp");
    }
}

} // namespace

ImageFormatController::ImageFormatController(QObject* parent, QComboBox* formatCombo, QWidget* qualityLabel,
    QComboBox* qualityCombo, Options::ImageExportOptions* record)
    : QObject(parent)
    , m_formatCombo(formatCombo)
    , m_qualityLabel(qualityLabel)
    , m_qualityCombo(qualityCombo)
    , m_record(record)
{
}

void ImageFormatController::setSupportedFormatsForTesting(const QList<QByteArray>& formats)
{
    testFormats() = formats;
}

QList<int> ImageFormatController::listedFormats() const
{
    QList<int> formats;
    const QList<QByteArray> supported = supportedFormats();
    for (const FormatEntry& entry : kEntries) {
        if (isSupported(entry.format, supported))
            formats << entry.format;
    }
    return formats;
}

void ImageFormatController::init()
{
    {
        const QSignalBlocker block(m_formatCombo);
        m_formatCombo->clear();
        for (int format : listedFormats())
            m_formatCombo->addItem(QIcon(), QCoreApplication::translate("ImageFormatController", kEntries[format].text), format);
        const int index = m_formatCombo->findData(m_record->imageFormat);
        if (index >= 0) {
            m_formatCombo->setCurrentIndex(index);
        } else if (m_formatCombo->count() > 0) {
            // The stored format is not on offer, so the record moves to the first one that is.
            // With an empty list the record stays as it was.
            m_record->setImageFormat(m_formatCombo->itemData(0).toInt());
            m_formatCombo->setCurrentIndex(0);
        }
    }
    {
        const QSignalBlocker block(m_qualityCombo);
        ExportRangeController::fillQualityCombo(m_qualityCombo, { 50, 70, 80, 95 });
    }
    updateQualityControls();
    connect(m_formatCombo, &QComboBox::currentIndexChanged, this, &ImageFormatController::onFormatIndexChanged);
    connect(m_qualityCombo, &QComboBox::currentIndexChanged, this, &ImageFormatController::onQualityIndexChanged);
}

QStringList ImageFormatController::allowedExtensions() const
{
    QStringList extensions;
    for (int format : listedFormats()) {
        extensions << Options::ImageExportOptions::extensionForFormat(format);
        // extensionForFormat() gives one extension per format, but JPEG files go by two.
        if (format == Options::ImageExportOptions::Jpeg)
            extensions << QStringLiteral("jpeg");
    }
    return extensions;
}

QString ImageFormatController::fileDialogFilter() const
{
    QStringList entries;
    for (int format : listedFormats())
        entries << QStringLiteral("%1 (*.%2)")
                       .arg(QCoreApplication::translate("ExportImageDialog", kEntries[format].dialogName),
                           Options::ImageExportOptions::extensionForFormat(format));
    // Qt file dialogs split their filters at the double semicolon.
    return entries.join(QStringLiteral(";;"));
}

void ImageFormatController::updateQualityControls()
{
    const bool lossy = m_record->imageFormat != Options::ImageExportOptions::Png;
    m_qualityLabel->setVisible(lossy);
    m_qualityCombo->setVisible(lossy);
    if (lossy) {
        // Without the block, onQualityIndexChanged() would write the selected entry back, and a
        // stored quality that is not among the entries would be lost just by being shown.
        const QSignalBlocker block(m_qualityCombo);
        ExportRangeController::selectNearestData(m_qualityCombo, m_record->qualityForFormat(m_record->imageFormat));
    }
}

void ImageFormatController::onFormatIndexChanged(int index)
{
    // The index is -1 while nothing is selected, and then there is no format to read.
    if (index < 0)
        return;
    const int format = m_formatCombo->itemData(index).toInt();
    // The record comes first: updateQualityControls() takes the format from it, and receivers of
    // formatChanged find it up to date.
    m_record->setImageFormat(format);
    updateQualityControls();
    emit formatChanged(format);
}

void ImageFormatController::onQualityIndexChanged(int index)
{
    // The quality is stored under the format the record holds at this moment.
    if (index >= 0)
        m_record->setQualityForFormat(m_record->imageFormat, m_qualityCombo->itemData(index).toInt());
}

// Returns true only if the format changed. An unknown extension, the format already set, or one
// that is not in the combo box gives false and leaves everything as it was.
bool ImageFormatController::selectFormatForExtension(const QString& extension)
{
    int format = 0;
    if (!Options::ImageExportOptions::formatForExtension(extension, format))
        return false;
    const int index = m_formatCombo->findData(format);
    if (format == m_record->imageFormat || index < 0)
        return false;
    {
        // onFormatIndexChanged() does not run while signals are blocked, so the record and the
        // quality controls are updated by hand below.
        const QSignalBlocker block(m_formatCombo);
        m_formatCombo->setCurrentIndex(index);
    }
    m_record->setImageFormat(format);
    updateQualityControls();
    return true;
}
