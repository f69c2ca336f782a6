#include "Dialogs/Options/Recording/RecordingSettingsBase.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RecordingSettingsBase)
};

QString at(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

} // namespace

RecordingSettingsBase::RecordingSettingsBase()
    : m_channelFormatNames { Texts::tr("mono"), Texts::tr("stereo"), Texts::tr("left stereo channel"), Texts::tr("right stereo channel"),
        Texts::tr("Audio left; EGG right"), Texts::tr("EGG left; Audio right") }
    , m_sampleSizeNames { Texts::tr("16 bit"), Texts::tr("24 bit"), Texts::tr("32 bit float") }
    , m_mono(Texts::tr("Mono"))
    , m_stereo(Texts::tr("Stereo"))
{
    for (const char* name : { QT_TRANSLATE_NOOP("RecordingSettingsBase", "mono"), QT_TRANSLATE_NOOP("RecordingSettingsBase", "mixed stereo"), QT_TRANSLATE_NOOP("RecordingSettingsBase", "left stereo channel"), QT_TRANSLATE_NOOP("RecordingSettingsBase", "right stereo channel") })
        m_displayModeNames.push_back(Texts::tr("Display %1").arg(Texts::tr(name)));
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
