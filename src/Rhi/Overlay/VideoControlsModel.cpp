/*
 * Holds what the transport bar over a video shows and turns button keys into tooltips. The setters
 * store through assign and emit once after all their values are in place, so a slot never sees
 * half of an update and an unchanged frame causes no signal. Hover and menu state have their own
 * signals; the rest shares changed(). The tooltip lookup also reads the playing state.
 */
#include "Rhi/Overlay/VideoControlsModel.h"

#include "Core/Text/LocaleNumberText.h"
#include "Rhi/Overlay/OverlayCommandTips.h"
#include "Rhi/Overlay/OverlayCompare.h"
#include "Settings/Colors/ColorTable.h"

using OverlayCompare::assign;

VideoControlsModel::VideoControlsModel(QObject* parent)
    : QObject(parent)
{
    // Fills the accent colour, which otherwise stays an invalid QColor until the next applyStyle
    // call.
    applyStyle();
}

QString VideoControlsModel::playbackSpeedText() const
{
    // The 'g' format leaves out trailing zeros, so 1.5 gives "1.5×" and not "1.50×"; the locale
    // supplies the decimal sign.
    return QStringLiteral("%1\u00D7").arg(numberLocale().toString(m_playbackSpeed, 'g', 3));
}

void VideoControlsModel::setPlacement(
    const QRectF& videoRect, bool available, bool compact, bool wide, bool maximized)
{
    // Each value goes through |= and not ||, which would stop storing after the first difference.
    bool changes = assign(m_videoRect, videoRect);
    changes |= assign(m_available, available);
    changes |= assign(m_compact, compact);
    changes |= assign(m_wide, wide);
    changes |= assign(m_maximized, maximized);
    if (changes)
        emit changed();
}

void VideoControlsModel::setTransport(bool playing, bool previewing, bool previewAvailable, double position,
    double duration, double selectionStart, double selectionEnd, double playbackSpeed)
{
    bool changes = assign(m_playing, playing);
    changes |= assign(m_previewing, previewing);
    changes |= assign(m_previewAvailable, previewAvailable);
    changes |= assign(m_position, position);
    changes |= assign(m_duration, duration);
    changes |= assign(m_selectionStart, selectionStart);
    changes |= assign(m_selectionEnd, selectionEnd);
    changes |= assign(m_playbackSpeed, playbackSpeed);
    if (changes)
        emit changed();
}

void VideoControlsModel::setOffsetText(const QString& text)
{
    if (assign(m_offsetText, text))
        emit changed();
}

void VideoControlsModel::setHovered(bool on)
{
    if (assign(m_hovered, on))
        emit hoveredChanged();
}

void VideoControlsModel::setMenuOpen(bool on)
{
    if (assign(m_menuOpen, on))
        emit menuOpenChanged();
}

void VideoControlsModel::applyStyle()
{
    if (assign(m_accentColor, ColorTable::getQColor(ColorTable::WaveViewRMS)))
        emit changed();
}

QString VideoControlsModel::tooltipFor(const QString& button) const
{
    // Without the tips object every key gives an empty text, even "menu" and "speed", whose texts
    // do not come from it.
    OverlayCommandTips* tips = OverlayCommandTips::instance();
    if (!tips)
        return QString();
    // One button serves two commands, so its text depends on m_playing at the time of the call. A
    // binding that calls only this method is not evaluated again when playback starts or stops.
    if (button == QLatin1String("play"))
        return tips->commandToolTip(
            m_playing ? QStringLiteral("ID_TOOLS_STOPANALYZER") : QStringLiteral("ID_TOOLS_PLAY"));
    if (button == QLatin1String("preview"))
        return tips->commandToolTip(QStringLiteral("ID_TOOLS_LIVE_PREVIEW"));
    if (button == QLatin1String("stepBack"))
        return tips->commandToolTip(QStringLiteral("ID_VIDEOVIEWCONTEXT_STEPBACKWARD"));
    if (button == QLatin1String("stepForward"))
        return tips->commandToolTip(QStringLiteral("ID_VIDEOVIEWCONTEXT_STEPFORWARD"));
    if (button == QLatin1String("skipBack"))
        return tips->commandToolTip(QStringLiteral("ID_VIDEOVIEWCONTEXT_SKIPBACKWARD"));
    if (button == QLatin1String("skipForward"))
        return tips->commandToolTip(QStringLiteral("ID_VIDEOVIEWCONTEXT_SKIPFORWARD"));
    if (button == QLatin1String("maximize"))
        return tips->commandToolTip(QStringLiteral("ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED"));
    // The last two keys have no command behind them; their texts are translated here.
    if (button == QLatin1String("menu"))
        return tr("Video options");
    if (button == QLatin1String("speed"))
        return tr("Playback speed");
    return QString();
}
