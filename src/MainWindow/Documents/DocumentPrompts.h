#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The questions and messages of opening, saving, closing and the start-up rescue, so that
// they can be answered without a person. MessageBoxPrompts shows them as Qt dialogs.
// Threads: main thread only.
class DocumentPrompts {
public:
    enum class SaveAnswer { Save, Discard, Cancel };

    virtual ~DocumentPrompts() = default;

    // "Do you want to save the changes made to %1?" with Yes (Save), No (Discard) and Cancel,
    // Yes the default; closing the box cancels.
    virtual SaveAnswer askSaveChanges(QWidget* parent, const QString& documentName) = 0;
    // A path to save to, selectedFilter (one entry of the ";;"-separated filter) preselected;
    // empty when cancelled.
    virtual QString askSavePath(QWidget* parent, const QString& title, const QString& suggestedPath,
        const QString& filter, const QString& selectedFilter) = 0;
    // Existing files to open; folder gets the dialog's folder. Empty when cancelled.
    virtual QStringList askOpenFiles(QWidget* parent, const QString& title, const QString& startFolder,
        const QString& filter, QString& folder) = 0;
    virtual QString askOpenFile(QWidget* parent, const QString& title, const QString& startFolder,
        const QString& filter) = 0;
    // Returns at once; the message stays until the user closes it.
    virtual void showWarning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void showCritical(QWidget* parent, const QString& title, const QString& text) = 0;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
    // Returns at once, as showWarning.
    virtual void showInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    // An information box with OK and an action button; true when the action button was chosen.
    virtual bool showInformationWithAction(QWidget* parent, const QString& title, const QString& text,
        const QString& actionText) = 0;
};
