#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class QComboBox;
class QWidget;
namespace Options {
class ImageExportOptions;
}

// Drives the format row of the image export: the formats the image writer can produce and, for
// the lossy ones, a quality combo. Keeps imageFormat and the qualities of the record in step.
// Main thread only; widgets and record are not owned.
class ImageFormatController : public QObject {
    Q_OBJECT
public:
    ImageFormatController(QObject* parent, QComboBox* formatCombo, QWidget* qualityLabel, QComboBox* qualityCombo,
        Options::ImageExportOptions* record);

    void init();
    QStringList allowedExtensions() const;
    QString fileDialogFilter() const;
    // Switches to the format of a typed extension without emitting formatChanged.
    bool selectFormatForExtension(const QString& extension);

    // Replaces QImageWriter's list in tests; empty restores it.
    static void setSupportedFormatsForTesting(const QList<QByteArray>& formats);

signals:
    void formatChanged(int format);

private:
    void updateQualityControls();
    void onFormatIndexChanged(int index);
    void onQualityIndexChanged(int index);
    QList<int> listedFormats() const;

    QComboBox* m_formatCombo;
    QWidget* m_qualityLabel;
    QComboBox* m_qualityCombo;
    Options::ImageExportOptions* m_record;
};
