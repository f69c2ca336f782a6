/*
 * Writes small executable Python scripts that play the tools, and helps tests to steer and observe
 * them. A script finds its own folder at run time and looks there for text and marker files, so a
 * test can change a tool's answers by writing files beside it, even after the script was written.
 * The process count reads /proc and so depends on Linux.
 */
#include "Support/FakeTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace OnlineTest {

namespace {

const char* const kDownloader = R"PY(#!/usr/bin/python3
import os, sys, time
here = os.path.dirname(os.path.realpath(__file__))
if sys.argv[1:] == ["--version"]:
    print(open(os.path.join(here, "version.txt")).read().strip())
elif sys.argv[1:] == ["-U"]:
    if os.path.exists(os.path.join(here, "update-hangs")):
        time.sleep(120)
    print("Updated yt-dlp")
else:
    sys.stderr.write("ERROR: Unsupported URL: " + " ".join(sys.argv[1:]) + "\n")
    sys.exit(1)
)PY";

const char* const kRuntime = R"PY(#!/usr/bin/python3
import os, sys
here = os.path.dirname(os.path.realpath(__file__))
if os.path.exists(os.path.join(here, "deno-fails")):
    sys.stderr.write("deno: cannot start\n")
    sys.exit(1)
print(open(os.path.join(here, "deno-version.txt")).read().strip())
)PY";

// The execute bits are what lets the script be started by its path, through its interpreter line.
void writeScript(const QString& path, const char* text)
{
    writeText(path, text);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

} // namespace

// Replaces the whole content, so a version text written twice leaves just the second.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
}

void writeFakeDownloader(const QString& toolsFolder)
{
    writeScript(toolsFolder + "/yt-dlp_linux", kDownloader);
}

void writeFakeRuntime(const QString& toolsFolder)
{
    writeScript(toolsFolder + "/deno", kRuntime);
}

// A plain substring match. /proc separates arguments with NUL bytes, so a text with a space does
// not match across two arguments.
int processesMentioning(const QString& text)
{
    int count = 0;
    QDirIterator it("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool numeric = false;
        it.fileName().toInt(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(it.filePath() + "/cmdline");
        // A process may end after it was listed; the open then fails and it is not counted.
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()))
            ++count;
    }
    return count;
}

} // namespace OnlineTest
