/*
 * Runs Python scripts in a child process and hands back what they print; the database query is one
 * such script, so both report failure alike.
 */
#include "DatabaseRows.h"

#include <QProcess>

namespace DatabaseRows {

std::optional<std::string> runPython(const char* script, const QStringList& arguments, std::string& error)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        QStringList { QStringLiteral("-c"), QString::fromUtf8(script) } + arguments);
    // A start that fails, a run beyond 60000 ms, a crash and a nonzero exit code all end here.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0) {
        error = "/usr/bin/python3 failed: " + python.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return python.readAllStandardOutput().toStdString();
}

std::optional<std::string> query(const std::filesystem::path& database, const std::string& sql,
    const QStringList& parameters, std::string& error)
{
    // Parameters bind as text to the SQL's placeholders, in order. The path must be absolute,
    // since as_uri refuses a relative one.
    return runPython("import pathlib, sqlite3, sys\n"
                     "db = sqlite3.connect(pathlib.Path(sys.argv[1]).as_uri() + '?mode=ro', uri=True)\n"
                     "for row in db.execute(sys.argv[2], sys.argv[3:]):\n"
                     "    print(' '.join(str(value) for value in row))\n",
        QStringList { QString::fromStdString(database.string()), QString::fromStdString(sql) } + parameters,
        error);
}

} // namespace DatabaseRows
