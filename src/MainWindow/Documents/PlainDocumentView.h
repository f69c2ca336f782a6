#pragma once

#include "MainWindow/Documents/DocumentView.h"

#include <QWidget>

class DocumentPrompts;
class QLabel;

// A document window's view that shows the document's name and length in place of the graph
// views, and saves the document's audio to its file (WAV and the other formats the store
// writes). Threads: main thread only; the session and the prompts outlive the view.
class PlainDocumentView : public QWidget, public DocumentView {
    Q_OBJECT

public:
    PlainDocumentView(SessionHandle& session, DocumentPrompts& prompts, QWidget* parent);

    SessionHandle& session() const override { return m_session; }
    QWidget* widget() override { return this; }
    QString title() const override { return m_title; }
    void updateTitle() override;
    bool isModified() const override;
    bool queryClose() override;
    bool save(bool saveAs, bool askFirst) override;
    bool saveFile() override;

private:
    bool writeTo(const QString& path);

    SessionHandle& m_session;
    DocumentPrompts& m_prompts;
    QLabel* m_label;
    QString m_title;
};
