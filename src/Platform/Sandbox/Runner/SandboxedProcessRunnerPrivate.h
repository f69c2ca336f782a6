#pragma once

// The state of one SandboxedProcessRunner: what to run, the profile file and
// the bubblewrap process. Owned by the runner, used on its thread only.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryFile;
class SandboxedProcessRunner;

class SandboxedProcessRunnerPrivate : public QObject {
    Q_OBJECT
public:
    explicit SandboxedProcessRunnerPrivate(SandboxedProcessRunner* owner);
    ~SandboxedProcessRunnerPrivate() override;

    bool launch();
    void stopProcessGroup();
    void disconnectProcess();

    SandboxedProcessRunner* q;
    QString program;
    QString resolvedProgram;
    QStringList arguments;
    QString workingDirectory;
    QString errorText;
    std::unique_ptr<QTemporaryFile> profileFile;
    std::unique_ptr<QProcess> process;

private:
    bool generateSandboxProfile(QStringList& bwrapArguments);
    bool openProfileFile();
    void fail(const QString& text);
};
