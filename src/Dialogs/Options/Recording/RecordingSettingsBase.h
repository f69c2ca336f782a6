#pragma once

#include <QString>
#include <QStringList>

// The display texts of recording formats, fetched once in the language of construction: the
// channel-format names (0-5), the display-mode names (0-3) and the sample-size names (0-2), each
// indexed by the number the device settings and WaveFormat use.
class RecordingSettingsBase {
public:
    RecordingSettingsBase();

    // Empty for a number outside its table.
    QString channelFormatName(int format) const;
    QString displayModeName(int mode) const;
    QString sampleSizeName(int size) const;

    const QString& monoText() const { return m_mono; }
    const QString& stereoText() const { return m_stereo; }

private:
    QStringList m_channelFormatNames;
    QStringList m_displayModeNames;
    QStringList m_sampleSizeNames;
    QString m_mono;
    QString m_stereo;
};
