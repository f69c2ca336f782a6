/*
 * Works out which files must be executable for a set of programs to start. forPrograms hands each
 * program to addProgram, which records its canonical path and then follows the ELF loader or the
 * "#!" interpreter recursively, filling one shared list. The file headers are read directly, and a
 * file that cannot be read or parsed simply leads no further.
 */
#include "Platform/Sandbox/Exec/ExecAllowList.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <elf.h>

#include <cstring>

namespace ExecAllowList {

namespace {

// The program itself is depth 0, so a chain holds at most five files.
constexpr int kMaxDepth = 4;

void addProgram(const QString& path, QStringList& out, int depth)
{
    if (depth > kMaxDepth)
        return;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Comparing canonical paths makes links to one file count once. As the path is added before
    // the recursion, a script that names itself as interpreter also stops here.
    if (canonical.isEmpty() || out.contains(canonical))
        return;
    out.append(canonical);

    const QString loader = elfInterpreter(canonical);
    if (!loader.isEmpty()) {
        addProgram(loader, out, depth + 1);
        return;
    }
    const QStringList script = scriptInterpreter(canonical);
    if (script.isEmpty())
        return;
    addProgram(script.first(), out, depth + 1);
    // "#!/usr/bin/env python3" executes the named program found on PATH.
    if (QFileInfo(script.first()).fileName() == QLatin1String("env") && script.size() > 1) {
        // The search uses the PATH of the calling process.
        const QString found = QStandardPaths::findExecutable(script.at(1));
        if (!found.isEmpty())
            addProgram(found, out, depth + 1);
    }
}

} // namespace

QString elfInterpreter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(sizeof(Elf64_Ehdr));
    if (head.size() < static_cast<int>(sizeof(Elf64_Ehdr)) || std::memcmp(head.constData(), ELFMAG, SELFMAG) != 0
        || head.at(EI_CLASS) != ELFCLASS64)
        return {};
    Elf64_Ehdr header;
    std::memcpy(&header, head.constData(), sizeof header);
    // The entry size must match the struct used to step through the table, and the limit of 256
    // entries bounds the read that follows.
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum > 256)
        return {};
    if (!file.seek(static_cast<qint64>(header.e_phoff)))
        return {};
    const QByteArray table = file.read(static_cast<qint64>(header.e_phnum) * sizeof(Elf64_Phdr));
    if (table.size() != static_cast<int>(header.e_phnum * sizeof(Elf64_Phdr)))
        return {};
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr entry;
        std::memcpy(&entry, table.constData() + i * sizeof(Elf64_Phdr), sizeof entry);
        if (entry.p_type != PT_INTERP)
            continue;
        // Bounds the memory a damaged header can ask for.
        if (entry.p_filesz == 0 || entry.p_filesz > 4096 || !file.seek(static_cast<qint64>(entry.p_offset)))
            return {};
        QByteArray name = file.read(static_cast<qint64>(entry.p_filesz));
        // The stored path ends with a NUL, which must not become part of the name.
        const int nul = name.indexOf('\0');
        if (nul >= 0)
            name.truncate(nul);
        return QString::fromLocal8Bit(name);
    }
    // A statically linked program has no PT_INTERP entry and ends here.
    return {};
}

QStringList scriptInterpreter(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The limit keeps a binary without line breaks from being read whole.
    QByteArray line = file.readLine(512);
    if (!line.startsWith("#!"))
        return {};
    line = line.mid(2).trimmed();
    QStringList words;
    // Repeated blanks yield empty pieces, which are skipped: "#!  /usr/bin/env  python3 -u" gives
    // "/usr/bin/env" and "python3".
    for (const QByteArray& word : line.split(' ')) {
        if (!word.isEmpty())
            words.append(QString::fromLocal8Bit(word));
        if (words.size() == 2)
            break;
    }
    return words;
}

QStringList forPrograms(const QStringList& programs)
{
    QStringList out;
    for (const QString& program : programs)
        addProgram(program, out, 0);
    return out;
}

} // namespace ExecAllowList
