#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class AppEngine;
class JsonRpcDispatcher;
class QAction;
class QImage;
class QWidget;
class RemoteUserInterface;

// The remote methods that act on the user interface: quit and the crash test, the main
// window's actions and menus, language and appearance, the top-level windows, a dialog's tabs
// and selector controls, and the report of clipped texts. Handlers are closures over this
// object; the owner keeps it and the interface alive as long as the dispatcher.
// Threads: GUI thread only, one request at a time (window.* lookers also inside a modal loop).
class RemoteGuiCommands {
public:
    // engine may be null (no option set: appearance and a quit without discarding still work).
    RemoteGuiCommands(RemoteUserInterface& ui, AppEngine* engine);

    // Runs the work a method leaves for after its reply (the close of app.quit); without one it
    // runs on the next pass of the event loop.
    using AfterReply = std::function<void(std::function<void()>)>;
    void setAfterReply(AfterReply afterReply) { m_afterReply = std::move(afterReply); }

    void registerInto(JsonRpcDispatcher& dispatcher);

    QJsonValue appQuit(const QJsonObject& params);
    QJsonValue appCrash(const QJsonObject& params);

    QJsonValue actionList(const QJsonObject& params) const;
    QJsonValue actionTrigger(const QJsonObject& params);
    QJsonValue menuList(const QJsonObject& params) const;
    QJsonValue menuTrigger(const QJsonObject& params);

    QJsonValue languageList(const QJsonObject& params) const;
    QJsonValue languageSet(const QJsonObject& params);
    QJsonValue appearanceGet(const QJsonObject& params) const;
    QJsonValue appearanceSet(const QJsonObject& params);

    QJsonValue optionsListPages(const QJsonObject& params);
    QJsonValue optionsShow(const QJsonObject& params);
    QJsonValue optionsClose(const QJsonObject& params);

    QJsonValue windowList(const QJsonObject& params) const;
    QJsonValue windowSetSize(const QJsonObject& params);
    QJsonValue windowCloseModal(const QJsonObject& params);

    QJsonValue windowListTabs(const QJsonObject& params) const;
    QJsonValue windowSetTab(const QJsonObject& params);
    QJsonValue windowListSelectors(const QJsonObject& params) const;
    QJsonValue windowSelect(const QJsonObject& params);
    QJsonValue windowClippedText(const QJsonObject& params) const;

    QJsonValue windowGrab(const QJsonObject& params);
    // Saves the capture to path (folders made) and describes it, with the profile written beside it.
    QJsonObject writeCapture(const QImage& image, const QString& path);
    QJsonValue profileApply(const QJsonObject& params);

    // "main", "view", "export", "modal", "modeless", "options".
    static const QStringList& grabTargets();

    // The widget of target "modal" or "modeless".
    QWidget* resolveDialog(const QString& target) const;
    // The widget of target "options", "modal" or "modeless".
    QWidget* resolveWindow(const QString& target) const;
    static class QTabWidget* findTabWidget(QWidget* dialog);

    // -32000 with the message, and the data unless it is empty.
    [[noreturn]] static void failUnavailable(const QString& message, const QJsonObject& data = {});
    // "&&" gives "&", any other "&" goes.
    static QString stripAccelerators(const QString& text);
    // Delivers the posted events, then processes the pending ones once.
    static void flushEvents();

    static constexpr int kLastCommandId = 386;

private:
    void registerApplication(JsonRpcDispatcher& dispatcher);
    void registerActions(JsonRpcDispatcher& dispatcher);
    void registerLanguage(JsonRpcDispatcher& dispatcher);
    void registerWindows(JsonRpcDispatcher& dispatcher);
    void registerSelectors(JsonRpcDispatcher& dispatcher);
    void registerOptions(JsonRpcDispatcher& dispatcher);
    void registerCapture(JsonRpcDispatcher& dispatcher);
    // The sheet's pages, opened first when it is not open; flushAlways flushes also when it was.
    class RemoteSettingsSheet& openSettingsSheet(bool flushAlways);
    QWidget* visibleOptionsSheet() const;

    RemoteUserInterface& m_ui;
    AppEngine* m_engine;
    AfterReply m_afterReply;
};
