#include "Core/Files/FailureReasons.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace IO {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FailureReasons)
};

struct CommonReason {
    int code;
    const char* text;
};

const CommonReason kCommonReasons[] = {
    { ENOSPC, QT_TRANSLATE_NOOP("FailureReasons", "No space left on device") },
    { EFBIG, QT_TRANSLATE_NOOP("FailureReasons", "File too large") },
    { EACCES, QT_TRANSLATE_NOOP("FailureReasons", "Permission denied") },
    { EROFS, QT_TRANSLATE_NOOP("FailureReasons", "Read-only file system") },
    { EDQUOT, QT_TRANSLATE_NOOP("FailureReasons", "Disk quota exceeded") },
    { ENOENT, QT_TRANSLATE_NOOP("FailureReasons", "No such file or directory") },
};

} // namespace

QString translatedReason(const QString& reason)
{
    // The C library gives its texts in the locale of the process, which need not be English.
    for (const CommonReason& common : kCommonReasons)
        if (reason == QString::fromLocal8Bit(std::strerror(common.code)))
            return Texts::tr(common.text);
    return reason;
}

QString withReason(const QString& text, const QString& reason)
{
    if (reason.isEmpty())
        return text;
    //: A message and, in parentheses, why it happened.
    return Texts::tr("%1 (%2)").arg(text, translatedReason(reason));
}

QString withReasonForLog(const QString& text, const QString& reason)
{
    return reason.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, reason);
}

} // namespace IO
