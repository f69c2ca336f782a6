#include "Downloader/ScriptedDownloader.h"

#include "Support/FakeTools.h"

#include <QFile>
#include <QJsonDocument>

namespace OnlineTest {

namespace {

const char* const kScript = R"PY(#!/usr/bin/python3
import json, os, stat, sys, time
here = os.path.dirname(os.path.realpath(__file__))
args = sys.argv[1:]
if args == ["--version"]:
    print("2023.03.04")
    sys.exit(0)
steps = json.load(open(os.path.join(here, "script.json")))
counter = os.path.join(here, "runs.txt")
run = int(open(counter).read()) if os.path.exists(counter) else 0
open(counter, "w").write(str(run + 1))
step = steps[min(run, len(steps) - 1)]
call = {"args": args, "cwd": os.getcwd(), "listing": sorted(os.listdir("."))}
if "--cookies" in args:
    path = args[args.index("--cookies") + 1]
    if os.path.exists(path):
        call["cookies"] = open(path).read()
        call["cookieMode"] = stat.S_IMODE(os.stat(path).st_mode)
        call["cookieFolderMode"] = stat.S_IMODE(os.stat(os.path.dirname(path)).st_mode)
with open(os.path.join(here, "calls.jsonl"), "a") as log:
    log.write(json.dumps(call) + "\n")
template = args[args.index("-o") + 1] if "-o" in args else None
for f in step.get("files", []):
    name = template.replace("%(format_id)s", f.get("format_id", "0")).replace("%(ext)s", f["ext"])
    open(name, "wb").write(b"x" * f.get("size", 10))
    time.sleep(step.get("fileDelay", 0))
for p in step.get("progress", []):
    sys.stdout.write("[download] %s%% of 1.00MiB at 1.00MiB/s ETA 00:01\n" % p)
    sys.stdout.flush()
    time.sleep(step.get("progressDelay", 0.02))
sys.stdout.write(step.get("stdout", ""))
sys.stdout.flush()
sys.stderr.write(step.get("stderr", ""))
sys.stderr.flush()
time.sleep(step.get("sleep", 0))
sys.exit(step.get("exit", 0))
)PY";

} // namespace

ScriptedDownloader::ScriptedDownloader(const QString& toolsFolder)
    : m_folder(toolsFolder)
{
    const QString exe = m_folder + "/yt-dlp_linux";
    writeText(exe, kScript);
    QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
            | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
}

void ScriptedDownloader::setScript(const QJsonArray& steps) const
{
    writeText(m_folder + "/script.json", QJsonDocument(steps).toJson());
    QFile::remove(m_folder + "/runs.txt");
    QFile::remove(m_folder + "/calls.jsonl");
}

QList<QJsonObject> ScriptedDownloader::calls() const
{
    QList<QJsonObject> result;
    QFile file(m_folder + "/calls.jsonl");
    if (!file.open(QIODevice::ReadOnly))
        return result;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.trimmed().isEmpty())
            result << QJsonDocument::fromJson(line).object();
    }
    return result;
}

QStringList ScriptedDownloader::arguments(int call) const
{
    QStringList result;
    const QList<QJsonObject> all = calls();
    if (call < all.size()) {
        for (const auto& value : all[call].value("args").toArray())
            result << value.toString();
    }
    return result;
}

} // namespace OnlineTest
