/*
 * Joins the pieces FFmpeg logs into whole lines for the program's logger. Each callback filters by
 * level and appends to the calling thread's pending line, which is logged once a newline or the
 * size limit is reached. The install function hands itself to the Qt hook, so it runs again when
 * that back end has started.
 */
#include "Video/Decode/FFmpegLogForwarding.h"

#include "Core/Log/Logger.h"
#include "Settings/Video/QtMultimediaBackEnd.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QString>

#include <cstdio>
#include <string>

namespace {

struct PendingLine {
    std::string text;
    int level = 0;
};

thread_local PendingLine t_line;

constexpr size_t kMaxLine = 4096;

int logLevelFor(int ffmpegLevel)
{
    if (ffmpegLevel < AV_LOG_WARNING)
        return Logger::Error;
    if (ffmpegLevel > AV_LOG_WARNING)
        return Logger::Graphics;
    return Logger::Warning;
}

} // namespace

void installFFmpegLogForwarding()
{
    av_log_set_callback(&forwardFFmpegLog);
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    // Qt's multimedia back end may install its own FFmpeg callback when it starts; ours is
    // installed again after it, to be the one that stays.
    QtMultimediaBackEnd::setStartedHook(&installFFmpegLogForwarding);
    av_log_set_level(Logger::getInstance()->isEnabled(Logger::Graphics) ? AV_LOG_VERBOSE : AV_LOG_WARNING);
}

void forwardFFmpegLog(void* context, int level, const char* format, va_list arguments)
{
    // Bits above the low byte carry colour hints and are masked off; a negative level stays as it
    // is.
    const int messageLevel = level < 0 ? level : (level & 0xff);
    const bool graphics = Logger::getInstance()->isEnabled(Logger::Graphics);
    if (messageLevel > AV_LOG_DEBUG || messageLevel > av_log_get_level())
        return;
    if (messageLevel >= AV_LOG_INFO && !graphics)
        return;
    if (!format)
        return;

    PendingLine& line = t_line;
    // The first piece of a line sets its prefix and level; later pieces inherit both.
    if (line.text.empty()) {
        line.level = messageLevel;
        const AVClass* avClass = context ? *static_cast<const AVClass* const*>(context) : nullptr;
        if (avClass && avClass->item_name) {
            char prefix[128];
            std::snprintf(prefix, sizeof prefix, "[%s @ %p] ", avClass->item_name(context), context);
            line.text += prefix;
        }
    }
    char part[1024];
    va_list copy;
    va_copy(copy, arguments);
    const int written = std::vsnprintf(part, sizeof part, format, copy);
    va_end(copy);
    if (written > 0)
        line.text += part;

    const bool ended = !line.text.empty() && line.text.back() == '\n';
    // A line without a newline is logged once it holds 4096 bytes, which bounds its growth.
    if (!ended && line.text.size() < kMaxLine)
        return;
    std::string text;
    // The swap empties the pending line before logging, so the next piece starts a new one.
    text.swap(line.text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty())
        return;
    logAtLevel(
        logLevelFor(line.level), QString::fromUtf8(text.data(), static_cast<int>(text.size())).toStdString());
}
