#pragma once

// A stand-in for the downloader that plays a script: each run takes the next
// step of "script.json" in its folder (the last one repeats) and records its
// arguments, working folder, the folder's files and any cookie file it was
// given (text and modes) as one line of "calls.jsonl". A step may print to
// both channels, print progress lines, write files named from the "-o"
// template into the working folder, sleep, and exit with a code.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace OnlineTest {

class ScriptedDownloader {
public:
    explicit ScriptedDownloader(const QString& toolsFolder);

    // Steps: {"stdout", "stderr", "exit", "progress": [..], "files": [{"format_id", "ext", "size"}], "sleep"}.
    void setScript(const QJsonArray& steps) const;
    // One object per run so far: {"args", "cwd", "listing", "cookies", "cookieMode", "cookieFolderMode"}.
    QList<QJsonObject> calls() const;
    QStringList arguments(int call) const;

private:
    QString m_folder;
};

} // namespace OnlineTest
