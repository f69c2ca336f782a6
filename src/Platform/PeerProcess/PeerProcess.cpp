#include "Platform/PeerProcess/PeerProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace PeerProcess {

namespace {

QByteArray readProcFile(int64_t pid, const char* name)
{
    if (pid < 1)
        return {};
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

Credentials peerCredentials(intptr_t socketDescriptor)
{
    Credentials result;
    if (socketDescriptor < 0)
        return result;
    struct ucred cred { };
    socklen_t length = sizeof(cred);
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0
        || length != sizeof(cred))
        return result;
    // A peer in a process namespace we cannot see has no pid for us, but its user is known all
    // the same, so the check of the user never falls through.
    result.known = true;
    result.pid = cred.pid > 0 ? cred.pid : 0;
    result.uid = cred.uid;
    return result;
}

QString executablePath(int64_t pid)
{
    if (pid < 1)
        return {};
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

int64_t parentPid(int64_t pid)
{
    const QByteArray status = readProcFile(pid, "status");
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("PPid:")) {
            bool ok = false;
            const qlonglong value = line.mid(5).trimmed().toLongLong(&ok);
            return ok && value > 0 ? value : 0;
        }
    }
    return 0;
}

uint64_t startTimeFromStat(const QByteArray& statText)
{
    const int close = statText.lastIndexOf(')');
    if (close < 0)
        return 0;
    // After the comm field: field 3 (state) is the first; the start time is field 22.
    const QList<QByteArray> fields = statText.mid(close + 1).simplified().split(' ');
    constexpr int kStartTimeIndex = 22 - 3;
    if (fields.size() <= kStartTimeIndex)
        return 0;
    bool ok = false;
    const qulonglong value = fields[kStartTimeIndex].toULongLong(&ok);
    return ok ? value : 0;
}

uint64_t startTime(int64_t pid)
{
    return startTimeFromStat(readProcFile(pid, "stat"));
}

uint32_t currentUid()
{
    return static_cast<uint32_t>(getuid());
}

} // namespace PeerProcess
