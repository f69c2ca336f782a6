#pragma once

#include "Remote/Server/RemoteClientApprover.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <map>
#include <memory>

class AppEngine;
class JsonRpcDispatcher;
class QMessageBox;
class QWidget;
class RemoteControlBundle;
class RemoteDocumentWindow;
class RemoteGuiCommands;
class RemoteHostWindow;
class RemoteUserInterface;
class RemoteWindowCommands;
class ToneSelectionHost;

// What the application gives the remote control beyond the main window's flags; each may be
// null, and its methods are then left out (the piano methods answer -32004). Not owned: each
// outlives the host.
struct RemoteHostExtensions {
    RemoteDocumentWindow* documentWindow = nullptr;
    RemoteUserInterface* userInterface = nullptr;
    ToneSelectionHost* toneHost = nullptr;
};

// The GUI side of the remote control: builds the bundle with the predicates
// only the GUI can answer, asks the user about connecting programs, and
// refuses methods while a modal dialog waits, except a short allow-list.
// A child object of the main window. Threads: GUI thread only.
class RemoteControlHost : public QObject, public RemoteClientApprover {
    Q_OBJECT

public:
    RemoteControlHost(RemoteHostWindow& window, AppEngine* engine, const RemoteHostExtensions& extensions = {});
    ~RemoteControlHost() override;

    void approveClient(int64_t id, const ClientInfo& client) override;
    void forgetClient(int64_t id) override;

    // The dispatcher's guard: throws -32008 for a method not allowed while a modal dialog waits.
    void checkModalGuard(const QString& method) const;
    // Whether the guard refuses the method now, outside the work of a progress dialog: the queue
    // then answers it at once instead of letting it wait.
    bool refusesNow(const QString& method) const;
    // The modal dialog that waits for an answer (never one of the host's questions), or null.
    QWidget* activeModalDialog() const;
    // Whether a queued request may run now.
    bool canRun() const;
    // Whether the user interface has settled: no file being opened, no modal widget.
    bool isIdle() const;

    RemoteControlBundle& bundle() { return *m_bundle; }
    JsonRpcDispatcher& dispatcher();

    static const QSet<QString>& modalAllowedMethods();

private:
    bool isOwnQuestion(const QWidget* widget) const;

    RemoteHostWindow& m_window;
    std::map<int64_t, QPointer<QMessageBox>> m_questions;
    std::unique_ptr<RemoteControlBundle> m_bundle;
    std::unique_ptr<RemoteWindowCommands> m_windowCommands;
    std::unique_ptr<RemoteGuiCommands> m_guiCommands;
};

// Starts the remote control on the name (empty: off). Returns the host, a
// child of the main window, or null when it is off or cannot listen.
RemoteControlHost* startRemoteControl(RemoteHostWindow& window, AppEngine* engine, const QString& remoteName,
    const RemoteHostExtensions& extensions = {});
