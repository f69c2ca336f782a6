#pragma once

#include "Dialogs/Options/Recording/RecordingSettingsBase.h"

#include <QDialog>
#include <QString>

class FontStyleComboBox;
class QLabel;
class SessionHandle;

// The modal "Convert Format" dialog: shows a document's sampling rate, bit depth and channel
// count, lets the user choose new ones (each "no change" at first), says what a conversion
// leaves behind and asks before it closes. The caller converts into a new document with the
// results. Main thread only; the document is not owned and must outlive the dialog.
class FileFormatDialog : public QDialog, public RecordingSettingsBase {
    Q_OBJECT
public:
    FileFormatDialog(QWidget* parent, SessionHandle* document);

    int newSampleRate() const { return m_newSampleRate; }
    int newChannelCount() const { return m_newChannelCount; }
    // 0 16-bit, 1 24-bit, 2 32-bit float.
    int newBitDepth() const { return m_newBitDepth; }
    bool changed() const { return m_changed; }

    void accept() override;

private:
    struct Format {
        int rate = 0;
        int channels = 0;
        int bitDepth = 0;
    };
    void buildForm();
    bool currentFormat(Format& format) const;
    void fillChoices(const Format& current);
    void readChoices();
    void updateOkButton();
    QString channelName(int channels) const;

    SessionHandle* m_document;
    QString m_okText;
    int m_newSampleRate = 0;
    int m_newChannelCount = 0;
    int m_newBitDepth = 0;
    bool m_changed = false;

    QLabel* m_fileName = nullptr;
    QLabel* m_samplingRate = nullptr;
    QLabel* m_bits = nullptr;
    QLabel* m_channels = nullptr;
    QLabel* m_sourceNote = nullptr;
    FontStyleComboBox* m_newSamplingRate = nullptr;
    FontStyleComboBox* m_newBitDepthCombo = nullptr;
    FontStyleComboBox* m_newChannelFormat = nullptr;
    class QDialogButtonBox* m_buttonBox = nullptr;
};
