#pragma once

#include <QPointF>
#include <QRect>
#include <QString>

class RhiMdiParentWindow;
class TrevalonGraphView;

// What a document window's view container needs of the main window. The main window implements
// it and installs it while it exists; without one the container does without (no activation, no
// close path, no cursor changes, no graph window).
// Threads: main thread only. Not owned by the containers.
class GraphViewHost {
public:
    virtual ~GraphViewHost() = default;

    static GraphViewHost* current();
    // Null uninstalls.
    static void install(GraphViewHost* host);

    // The graph window that hosts the panes; null while there is none.
    virtual RhiMdiParentWindow* graphWindow() = 0;
    // Brings the pane of the document window with that id forward.
    virtual void activateDocumentWindow(int windowId) = 0;
    // A press at a point of the graph window (its logical coordinates): when the point lies in a
    // pane other than the active one, that pane and its current document become the active ones;
    // true then. A press in the active pane changes nothing.
    virtual bool activatePaneAt(QPointF point) = 0;
    // The close path: asks view->queryClose and, when it agrees, stops the window's update
    // threads, deletes the container and closes its session; false when the close was refused.
    virtual bool closeDocumentWindow(TrevalonGraphView* view) = 0;
    // The application cursor by id (0 normal, 4 vertical split, 5 horizontal split).
    virtual void setUICursor(int id) = 0;
    // The save question for a modified document whose last window closes: true when closing may
    // go on (saved or changes given up), false when the user refused.
    virtual bool saveBeforeClosing(TrevalonGraphView& view) = 0;
    // The main window's side rectangle that size queries may add (visibility bit 29).
    virtual QRect sideRect() = 0;
    // The device pixel ratio of the document area.
    virtual double documentAreaDevicePixelRatio() = 0;

    // The status bar's busy indicator: shown from the first begin, hidden when every begin has
    // had its end.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;

    enum class SaveResult { Saved, Failed, Cancelled };
    // Writes view's document to its own audio file at path (the progress window told that no
    // file dialog was used), or as the project folder at path, under the main window's progress
    // window. Shows no message of its own.
    virtual SaveResult writeAudioFile(TrevalonGraphView& view, const QString& path) = 0;
    virtual SaveResult writeProject(TrevalonGraphView& view, const QString& path) = 0;
    virtual void updateWindowTitle() = 0;
    // The main window's save of view's document (the Save command's, with its questions and
    // dialogs): true when saved, when its changes were given up or when nothing needed saving.
    virtual bool saveDocument(TrevalonGraphView& /*view*/, bool /*saveAs*/, bool /*askFirst*/)
    {
        return false;
    }
};
