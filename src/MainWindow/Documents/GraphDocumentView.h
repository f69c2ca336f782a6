#pragma once

#include "MainWindow/Documents/DocumentSaveDialogs.h"
#include "MainWindow/Documents/DocumentView.h"
#include "Rhi/Input/RhiInputSession.h"
#include "Views/Time/Layout/TiledWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class DocumentPrompts;
class TrevalonGraphView;

// A document window: the graph view container of its session, as the main window's tabs and the
// pane tiling see it. The container lives in a host widget of its own that is never shown: the
// graph window draws the views, and the host's coordinates are the graph window's. The document's
// save and close questions and its saving to WAV and the other formats the store writes, or as a
// project folder when one file cannot keep it, are here.
// Threads: main thread only; the session, the prompts and the dialog parent outlive the view.
class GraphDocumentView : public QObject, public DocumentView, public TiledWindow {
    Q_OBJECT

public:
    GraphDocumentView(SessionHandle& session, DocumentPrompts& prompts, QWidget* dialogParent);
    ~GraphDocumentView() override;

    TrevalonGraphView& container() const { return *m_container; }

    // DocumentView.
    SessionHandle& session() const override { return m_session; }
    QString title() const override { return m_title; }
    void updateTitle() override;
    bool isModified() const override;
    bool queryClose() override;
    bool save(bool saveAs, bool askFirst) override;
    bool saveSilently() override;
    bool saveProjectTo(const QString& folder, bool copyMedia) override
    {
        return writeProjectTo(folder, copyMedia);
    }

    // TiledWindow.
    uint32_t windowId() const override;
    QString filePath() const override;
    void setVideoGeometry(const QRect& rect, bool visible, bool drawsOwnFrequencyScale, int stackPosition) override;
    // A document view always has its container listening.
    bool hasViewListener() const override { return true; }
    int frequencyScaleThickness(bool sideBySide) const override;
    MultiRhiWindow* paneWindow() override;
    FileSession* fileSession() override;

    // Once, until the user asks not to see it again: why the document is saved as a project.
    void showProjectSaveNudge();
    // The filters of the audio save dialog: WAV, FLAC, MP3, Ogg.
    static QStringList audioSaveFilters();
    // The filter the save dialog preselects for a path's suffix: WAV for any suffix but FLAC,
    // MP3 and Ogg.
    static int audioSaveFilterIndex(const QString& suffix);

    // How the graph window's input finds this window's views.
    RhiInputSession& inputSession() { return m_input; }

private:
    class InputSession : public RhiInputSession {
    public:
        explicit InputSession(GraphDocumentView& view)
            : m_view(view)
        {
        }
        int windowId() const override { return int(m_view.windowId()); }
        QRect windowRect() const override;
        MultiRhiWindow* paneObject() override;
        RhiChildWindow* childViewAt(QPoint posPx) override;

    private:
        GraphDocumentView& m_view;
    };

    bool saveDocument(bool saveAs, bool askFirst);
    bool writeTo(const QString& path, bool usedDialog);
    // A document that one audio file cannot keep is saved as a project folder (".tqproj").
    bool saveAsProject(bool saveAs, bool askFirst);
    bool writeProjectTo(const QString& folder, bool copyMedia);
    // Tells the main window that the document was saved under a new name.
    void documentRenamed(const QString& path);
    // True when saved; shows message and the reason in the "Save Error" box when the save failed.
    bool reportFailure(DocumentSaveDialogs::Result result, const QString& message, const QString& reason);

    SessionHandle& m_session;
    DocumentPrompts& m_prompts;
    QPointer<QWidget> m_dialogParent;
    QWidget m_host;
    TrevalonGraphView* m_container;
    QString m_title;
    // While a save runs: closes are refused and a second save is not started.
    bool m_saving = false;
    InputSession m_input { *this };
};
