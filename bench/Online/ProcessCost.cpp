/*
 * Runs a program to its end with its standard output dropped, and turns a failed start, a timeout,
 * a crash or a nonzero exit into false with a short message.
 */
#include "ProcessCost.h"

#include <QProcess>

bool runPeer(const QString& program, const QStringList& arguments, QString* failure, int limitMs)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(limitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // Still running here means the time limit passed; the child is killed and waited for
        // before its error text is read.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        *failure = QStringLiteral("%1 failed (exit %2): %3")
                       .arg(program)
                       .arg(process.exitCode())
                       .arg(QString::fromUtf8(process.readAllStandardError()).left(300));
        return false;
    }
    return true;
}
