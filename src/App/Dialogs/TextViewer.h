#pragma once

#include <QDialog>

class QTextEdit;

// A modal, read-only window showing one text file, so that the user sees what a support
// request would send. Main thread only.
class TextViewer : public QDialog {
    Q_OBJECT
public:
    explicit TextViewer(QWidget* parent = nullptr);

    // Shows the file's text; a file that cannot be read leaves the viewer as it was.
    void loadFile(const QString& path);

    QTextEdit* textEdit() const { return m_textEdit; }

private:
    QTextEdit* m_textEdit;
};
