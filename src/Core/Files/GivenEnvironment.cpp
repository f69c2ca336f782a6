/*
 * Keeps one snapshot of the process environment and serves it to child processes in two forms: a
 * QProcessEnvironment for QProcess, and a plain pointer array for entries(). Both are filled by
 * keep() and held in a single function-local static that every method reaches through kept().
 */
#include "Core/Files/GivenEnvironment.h"

#include <QProcess>

#include <string>
#include <vector>

extern char** environ;

namespace {

struct Kept {
    bool kept = false;
    QProcessEnvironment environment;
    std::vector<std::string> texts;
    // Points into the strings of texts, so the two must be rebuilt together, as keep() does.
    std::vector<char*> entries;
};

Kept& kept()
{
    static Kept instance;
    return instance;
}

} // namespace

void GivenEnvironment::keep()
{
    Kept& given = kept();
    given.environment = QProcessEnvironment::systemEnvironment();
    given.texts.clear();
    for (char** entry = environ; entry && *entry; ++entry)
        given.texts.emplace_back(*entry);
    given.entries.clear();
    // Pointers are taken only after texts has its final size: a growing vector moves its strings,
    // and a short string stored inside its own object would change address.
    for (std::string& text : given.texts)
        given.entries.push_back(text.data());
    given.entries.push_back(nullptr);
    given.kept = true;
}

bool GivenEnvironment::isKept()
{
    return kept().kept;
}

QProcessEnvironment GivenEnvironment::processEnvironment()
{
    const Kept& given = kept();
    return given.kept ? given.environment : QProcessEnvironment::systemEnvironment();
}

void GivenEnvironment::applyTo(QProcess& process)
{
    const Kept& given = kept();
    if (given.kept)
        process.setProcessEnvironment(given.environment);
}

char* const* GivenEnvironment::entries()
{
    Kept& given = kept();
    return given.kept ? given.entries.data() : nullptr;
}

int GivenEnvironment::execute(const QString& program, const QStringList& arguments)
{
    QProcess process;
    applyTo(process);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    // With -1 the wait has no time limit; the default would give up after 30 seconds.
    if (!process.waitForFinished(-1) || process.error() == QProcess::FailedToStart)
        return -2;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool GivenEnvironment::startDetached(
    const QString& program, const QStringList& arguments, const QString& workingDirectory)
{
    QProcess process;
    applyTo(process);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    return process.startDetached();
}
