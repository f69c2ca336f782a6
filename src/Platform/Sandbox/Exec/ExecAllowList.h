#pragma once

// The files a sandboxed program needs to execute: the program itself, the
// interpreter named on a script's "#!" line (through /usr/bin/env too), and
// the ELF loader (PT_INTERP) of each of them. Landlock checks the execute
// right on the loader as well, so it must be on the list.
//
// Threads: stateless; any thread.

#include <QString>
#include <QStringList>

namespace ExecAllowList {

// Canonical paths, without duplicates, in discovery order. Files that do
// not exist contribute nothing.
QStringList forPrograms(const QStringList& programs);

// The ELF program interpreter of the file, or empty when it is not a
// dynamically linked ELF file.
QString elfInterpreter(const QString& path);

// The interpreter of a "#!" script with its first argument ("/usr/bin/env"
// and "python3"), or an empty list when the file is no script.
QStringList scriptInterpreter(const QString& path);

} // namespace ExecAllowList
