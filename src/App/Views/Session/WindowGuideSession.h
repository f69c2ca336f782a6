#pragma once

#include "Guides/Staff/GuideViewSession.h"
#include "Settings/Options/OptionsChangeListener.h"

#include <QObject>

class ToneSelectionHost;
class WindowViewSession;

// The staff view's and the keyboard's side of one document window: the frequency axes, the
// repaints, the readout record and the note of the current pitch are the window session's (an
// option change may show or hide that note), context menus go to the main window, cursors to the
// widget library, readouts to the status bar, the staff toolbar and the staff views' repaints to
// the graph window.
// Threads: main thread, but for the calls GuideViewSession allows on the render thread:
// requestFrameFromThread only posts to the main thread. Owned by its window session.
class WindowGuideSession : public GuideViewSession, private Options::OptionsChangeListener {
public:
    explicit WindowGuideSession(WindowViewSession& window);

    // The holder of the tones that the views show and play; null until one is installed.
    static void installToneHost(ToneSelectionHost* host);

    const LinLogConverter& frequencyAxis(int axisIndex) const override;
    ToneSelectionHost* toneHost() const override;
    bool showsActiveDocument() const override;
    int currentPitchNote() const override;
    // The note of the window's current pitch changed: the keyboards and staff views mark it anew.
    void notifyPitchNoteChanged();
    bool showSourceStatus(QObject* source) override;
    HoverCursorInfo* hoverCursorInfo() override;
    void showContextMenu(int kind, QPoint globalPosition, QObject* view) override;
    void setUICursor(int id) override;
    // The graph window's staff toolbar; null while there is no graph window.
    StaffToolbarModel* staffToolbarModel() override;
    void hideStaffToolbar() override;
    void requestFrameFromThread() override;
    void repaintStaffViews() override;
    void notifyCustomUIChanged() override;
    void requestUpdate(int level) override;
    QWidget* mainWindowWidget() override;
    QPointF mapToGlobal(QPointF windowPoint) override;

private:
    // Track Current Note may have changed.
    void optionsChanged() override;

    WindowViewSession& m_window;
    // Receives the frame requests posted from other threads; dropped with the session.
    QObject m_mainThreadContext;
};
