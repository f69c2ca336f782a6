#include "Dialogs/Options/Recording/RecordingSettingsBase.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RecordingSettingsBase", text);
}

QString at(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

} // namespace

RecordingSettingsBase::RecordingSettingsBase()
    : m_channelFormatNames { tr("mono"), tr("stereo"), tr("left stereo channel"), tr("right stereo channel"),
        tr("Audio left; EGG right"), tr("EGG left; Audio right") }
    , m_sampleSizeNames { tr("16 bit"), tr("24 bit"), tr("32 bit float") }
    , m_mono(tr("Mono"))
    , m_stereo(tr("Stereo"))
{
    for (const char* name : { "mono", "mixed stereo", "left stereo channel", "right stereo channel" })
        m_displayModeNames.push_back(tr("Display %1").arg(tr(name)));
}

QString RecordingSettingsBase::channelFormatName(int format) const
{
    return at(m_channelFormatNames, format);
}

QString RecordingSettingsBase::displayModeName(int mode) const
{
    return at(m_displayModeNames, mode);
}

QString RecordingSettingsBase::sampleSizeName(int size) const
{
    return at(m_sampleSizeNames, size);
}
