/*
 * Ties a request queue, a dispatcher and a server to the main window, and decides from the
 * window's state whether a request runs, waits or is refused. The constructor gives the bundle
 * callbacks that read this state and registers the optional method sets; startRemoteControl then
 * makes it listen. The guard, the refusal test and the nested test share one search for a waiting
 * modal dialog and one list of allowed methods. Approval questions are message boxes kept by
 * client id and left out of that search, so asking about one client does not count as a waiting
 * dialog for the others.
 */
#include "Remote/Host/RemoteControlHost.h"

#include "Core/Log/Logger.h"
#include "Remote/Gui/RemoteGuiCommands.h"
#include "Remote/Host/RemoteHostWindow.h"
#include "Remote/Protocol/RemoteError.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "Remote/Window/RemoteWindowCommands.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

namespace {

const QString kAppName = QStringLiteral("Tonaspect Video");
const QString kVersion = QStringLiteral("6.0.2.10487");

} // namespace

// Has to contain window.closeModal: without it a client could not close a dialog that its own
// request opened.
const QSet<QString>& RemoteControlHost::modalAllowedMethods()
{
    static const QSet<QString> names { QStringLiteral("app.ping"), QStringLiteral("app.info"),
        QStringLiteral("app.methods"), QStringLiteral("app.describe"), QStringLiteral("window.list"),
        QStringLiteral("window.grab"), QStringLiteral("window.listTabs"),
        QStringLiteral("window.listSelectors"), QStringLiteral("window.clippedText"),
        QStringLiteral("window.closeModal") };
    return names;
}

RemoteControlHost::RemoteControlHost(
    RemoteHostWindow& window, AppEngine* engine, const RemoteHostExtensions& extensions)
    : QObject(window.hostWidget())
    , m_window(window)
{
    // The bundle comes first, since both method sets below register into its dispatcher and the
    // window commands take its engineCommands. Its callbacks hold a bare this, so it must not
    // outlive the host.
    m_bundle = std::make_unique<RemoteControlBundle>(
        engine, kAppName, kVersion, [this] { return canRun(); }, [this] { return isIdle(); });
    m_bundle->engineCommands.setToneHost(extensions.toneHost);
    if (extensions.documentWindow) {
        m_windowCommands
            = std::make_unique<RemoteWindowCommands>(*extensions.documentWindow, m_bundle->engineCommands);
        m_windowCommands->registerInto(m_bundle->dispatcher);
    }
    if (extensions.userInterface) {
        m_guiCommands = std::make_unique<RemoteGuiCommands>(*extensions.userInterface, engine);
        // The close of app.quit runs before any request behind it, and never inside one.
        m_guiCommands->setAfterReply(
            [queue = &m_bundle->queue](std::function<void()> task) { queue->runAfterRequest(std::move(task)); });
        m_guiCommands->registerInto(m_bundle->dispatcher);
    }
    m_bundle->dispatcher.setMethodGuard([this](const QString& method) { checkModalGuard(method); });
    // A script that selects and then crops must find Crop enabled: the window's deferred refresh
    // of the command states would run only after the requests that wait.
    m_bundle->dispatcher.setMethodEpilogue([host = QPointer<RemoteControlHost>(this)] {
        // The dispatcher runs its own copy of this epilogue, so the call can come after a method
        // has deleted the host; the guarded pointer is null then.
        if (host)
            host->m_window.settleCommandStates();
    });
    // A request that opens a modal dialog keeps running inside the dialog's loop; meanwhile the
    // methods the guard lets through may run, so that a client can look and close the dialog.
    m_bundle->queue.setNestedPredicate([this](const QJsonObject& request) {
        // A request whose method is missing or no string reads as an empty name, which is not in
        // the list, so it does not run nested.
        return modalAllowedMethods().contains(request.value(QStringLiteral("method")).toString())
            && activeModalDialog() != nullptr;
    });
    m_bundle->queue.setRefusedPredicate([this](const QJsonObject& request) {
        return refusesNow(request.value(QStringLiteral("method")).toString());
    });
    m_bundle->queue.setEndingPredicate([this] { return m_window.hasClosed(); });
    m_bundle->server.setApprover(this);
    logMessageText("RemoteControl: clients other than the one that started the app need the user's approval");
}

RemoteControlHost::~RemoteControlHost()
{
    // The questions move to a local first, so that nothing running while the boxes are deleted
    // finds an entry for them. A box that is already gone leaves a null pointer here.
    auto questions = std::move(m_questions);
    m_questions.clear();
    for (auto& entry : questions) {
        if (QMessageBox* box = entry.second.data()) {
            // Cut off before deletion, so that no finished signal reaches the server as if the
            // user had answered.
            box->disconnect(this);
            delete box;
        }
    }
    // The server goes first: no request may reach a method set that is gone. What was read and
    // not run is answered first.
    m_bundle->shutDown();
    m_bundle.reset();
    m_guiCommands.reset();
    m_windowCommands.reset();
}

JsonRpcDispatcher& RemoteControlHost::dispatcher()
{
    return m_bundle->dispatcher;
}

// Expects a widget that exists: null would match an entry whose box has been deleted.
bool RemoteControlHost::isOwnQuestion(const QWidget* widget) const
{
    for (const auto& entry : m_questions) {
        if (entry.second.data() == widget)
            return true;
    }
    return false;
}

// Qt names only the front modal widget. If an approval question lies over a message box, Qt
// returns the question; the search through the top-level windows still finds the message box, so
// the guard holds.
QWidget* RemoteControlHost::activeModalDialog() const
{
    QWidget* active = QApplication::activeModalWidget();
    if (active && !isOwnQuestion(active))
        return active;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowModality() != Qt::NonModal && !isOwnQuestion(widget))
            return widget;
    }
    return nullptr;
}

// An ordinary modal dialog does not make this false: the request may run, and the guard answers it
// with -32008 if the method is not allowed. Only a progress dialog holds requests back.
bool RemoteControlHost::canRun() const
{
    if (!m_window.isStartupFinished() || m_window.isOpeningFile() || m_window.waitCursorDepth() > 0
        || m_window.isClosing())
        return false;
    // There is no native application-modal window on this platform beside Qt's own.
    return qobject_cast<QProgressDialog*>(activeModalDialog()) == nullptr;
}

// Asks Qt directly, so an open approval question counts here too, unlike in activeModalDialog.
bool RemoteControlHost::isIdle() const
{
    return !m_window.isOpeningFile() && QApplication::activeModalWidget() == nullptr;
}

// With a message box open, app.quit is refused and window.grab is not; with a progress dialog
// open, neither is.
bool RemoteControlHost::refusesNow(const QString& method) const
{
    QWidget* dialog = activeModalDialog();
    // A progress dialog's work is the window's own: what it would refuse waits for it to end.
    return dialog && !qobject_cast<QProgressDialog*>(dialog) && !modalAllowedMethods().contains(method);
}

// Makes no exception for a progress dialog, unlike refusesNow. The dispatcher calls it before the
// handler and turns the throw into an error reply.
void RemoteControlHost::checkModalGuard(const QString& method) const
{
    QWidget* dialog = activeModalDialog();
    if (!dialog || modalAllowedMethods().contains(method))
        return;
    QJsonObject data { { QStringLiteral("method"), method },
        { QStringLiteral("className"), QString::fromLatin1(dialog->metaObject()->className()) },
        { QStringLiteral("title"), dialog->windowTitle() } };
    // The message quotes the title, or for a message box its text, which holds the actual
    // question; the data then carries both.
    QString quoted = dialog->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        data.insert(QStringLiteral("text"), box->text());
        quoted = box->text();
    }
    throw RemoteError(-32008,
        QStringLiteral("a dialog waits for an answer (\"%1\"): until it is closed, by hand or with "
                       "window.closeModal, only that and the commands that look at windows run")
            .arg(quoted),
        data);
}

// Returns as soon as the box is shown; the answer reaches the server later, through the finished
// signal.
void RemoteControlHost::approveClient(int64_t id, const ClientInfo& client)
{
    QWidget* window = m_window.hostWidget();
    auto* box = new QMessageBox(window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setIcon(QMessageBox::Warning);
    box->setWindowTitle(kAppName);
    // The client's name and path go into the box, and markup in them must show as plain
    // characters.
    box->setTextFormat(Qt::PlainText);
    QString text;
    if (client.name.isEmpty())
        text
            = QCoreApplication::translate("RemoteControlHost", "Allow an unidentified program to control %1?")
                  .arg(kAppName);
    else if (!client.startedBy.isEmpty())
        text = QCoreApplication::translate(
            "RemoteControlHost", "Allow \"%1\", started by \"%2\", to control %3?")
                   .arg(client.name, client.startedBy, kAppName);
    else
        text = QCoreApplication::translate("RemoteControlHost", "Allow \"%1\" to control %2?")
                   .arg(client.name, kAppName);
    box->setText(text);
    QString informative = QCoreApplication::translate("RemoteControlHost",
        "It could then do everything you can do in %1, including recording from the microphone and opening "
        "and "
        "saving files. Allow only programs you trust, such as your AI assistant.")
                              .arg(kAppName);
    if (!client.path.isEmpty())
        informative += QStringLiteral("\n\n") + QDir::toNativeSeparators(client.path);
    box->setInformativeText(informative);
    QPushButton* allow
        = box->addButton(QCoreApplication::translate("RemoteControlHost", "Allow"), QMessageBox::AcceptRole);
    QPushButton* refuse = box->addButton(
        QCoreApplication::translate("RemoteControlHost", "Don't Allow"), QMessageBox::RejectRole);
    // Enter and Escape both refuse, so access takes a deliberate choice of Allow.
    box->setDefaultButton(refuse);
    box->setEscapeButton(refuse);
    connect(box, &QMessageBox::finished, this, [this, id, box, allow] {
        const auto found = m_questions.find(id);
        // The entry goes only if it still belongs to this box, and before the server hears the
        // answer, so a forgetClient call made from there finds nothing. Any ending other than a
        // click on Allow counts as a refusal.
        if (found != m_questions.end() && found->second.data() == box)
            m_questions.erase(found);
        m_bundle->server.onApprovalAnswered(id, box->clickedButton() == allow);
    });
    m_questions[id] = box;
    // Clears only the minimized bit, so a maximized window comes back maximized.
    if (window && window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    box->show();
    box->raise();
    box->activateWindow();
    if (window)
        QApplication::alert(window);
}

// Withdraws the question without an answer: the box is disconnected before it closes, so
// onApprovalAnswered is not called. An id with no open question is ignored.
void RemoteControlHost::forgetClient(int64_t id)
{
    const auto found = m_questions.find(id);
    if (found == m_questions.end())
        return;
    // Copied out because the erase below invalidates the iterator.
    QPointer<QMessageBox> box = found->second;
    m_questions.erase(found);
    if (box) {
        box->disconnect(this);
        box->close();
    }
}

RemoteControlHost* startRemoteControl(RemoteHostWindow& window, AppEngine* engine, const QString& remoteName,
    const RemoteHostExtensions& extensions)
{
    if (remoteName.isEmpty())
        return nullptr;
    auto* host = new RemoteControlHost(window, engine, extensions);
    // A host that cannot listen is deleted here; otherwise it would stay a child of the window for
    // the window's whole life.
    if (!host->bundle().listen(remoteName)) {
        delete host;
        return nullptr;
    }
    return host;
}
