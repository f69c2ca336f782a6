#pragma once

// Runs an outside program fetched from the internet (the downloader, or the
// JavaScript runtime it uses) confined by a sandbox: the whole file system
// readable except the home folders, writable only in its working folder, its
// own folder, its download cache and the temporary folder, outbound network
// allowed, and no program executable but itself, the runtime and a script's
// interpreter. A profile describing this is generated, logged and kept in a
// private file; bubblewrap and the exec guard (Landlock) enforce it.
// Towards its callers it behaves like a small QProcess.
//
// Threads: a runner belongs to the thread that creates it and is used only
// there; its signals are emitted in that thread. The runtime-path provider
// is installed once at start-up, before any runner starts.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class SandboxedProcessRunnerPrivate;

class SandboxedProcessRunner : public QObject {
    Q_OBJECT
public:
    explicit SandboxedProcessRunner(QObject* parent = nullptr);
    ~SandboxedProcessRunner() override;

    void setProgram(const QString& program);
    void setArguments(const QStringList& arguments);
    void setWorkingDirectory(const QString& folder);
    QString workingDirectory() const;

    bool start();
    bool start(const QString& program, const QStringList& arguments);
    bool waitForStarted(int msecs);
    // -1 waits without a limit. Raises HangWatchdogAllowance on the main thread.
    bool waitForFinished(int msecs);

    QProcess::ProcessState state() const;
    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    int exitCode() const;
    QString errorString() const;
    QProcess::ProcessError error() const;

    // SIGTERM to the child's process group.
    void terminate();
    // SIGTERM to the group, up to 2000 ms, then SIGKILL.
    void kill();

    // Path of the profile file written by the last start; empty before.
    QString profileFileName() const;

    static QString canonicalPath(const QString& path);

    // Where the installed JavaScript runtime is (empty when none is); set
    // by the online services, which own the tools folder.
    using RuntimePathProvider = QString (*)();
    static void setRuntimePathProvider(RuntimePathProvider provider);

    // Whether bubblewrap can build a sandbox on this machine (checked once
    // per process); reason gets the explanation when it cannot.
    static bool sandboxAvailable(QString* reason = nullptr);

signals:
    void finished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit);
    void started();
    void readyReadStandardOutput();
    void readyReadStandardError();

private:
    SandboxedProcessRunnerPrivate* d;
};
