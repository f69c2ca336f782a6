/*
 * Lets document code put questions to the user through the DocumentPrompts interface without
 * naming a dialog class. The class holds no state, so its methods need no order of calls. Answers
 * come back as return values, and askOpenFiles can also change the caller's folder.
 */
#pragma once

#include "MainWindow/Documents/DocumentPrompts.h"

// The prompts as message boxes and file dialogs. Threads: main thread only.
class MessageBoxPrompts : public DocumentPrompts {
public:
    SaveAnswer askSaveChanges(QWidget* parent, const QString& documentName) override;
    // PlainDocumentView::save takes an empty result as a cancelled dialog and writes nothing.
    QString askSavePath(QWidget* parent, const QString& title, const QString& suggestedPath,
        const QString& filter, const QString& selectedFilter) override;
    QStringList askOpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
        const QString& filter, QString& folder) override;
    QString askOpenFile(QWidget* parent, const QString& title, const QString& startFolder,
        const QString& filter) override;
    void showWarning(QWidget* parent, const QString& title, const QString& text) override;
    void showCritical(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
    void showInformation(QWidget* parent, const QString& title, const QString& text) override;
    bool showInformationWithAction(QWidget* parent, const QString& title, const QString& text,
        const QString& actionText) override;
};
