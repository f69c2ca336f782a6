#pragma once

#include <QString>

class SessionHandle;

// What the main window needs of a document window's view: its handle on the document, its title
// and the document's save and close questions. Views are made by a DocumentViewFactory.
// Threads: main thread only. The main window owns the views; a view does not own its
// session, which the engine closes after the view is gone.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    virtual SessionHandle& session() const = 0;
    // The title copied from the document by updateTitle.
    virtual QString title() const = 0;
    virtual void updateTitle() = 0;
    virtual bool isModified() const = 0;
    // True when the window may close: at once when files close without confirmation, else,
    // for the document's only window with unsaved changes, after the user chose to save (and
    // the save worked) or to discard.
    virtual bool queryClose() = 0;
    // Saves the document, asking "Save Changes?" first when askFirst is set and for a path
    // when saveAs is set or the document has none; false on a cancel or a failure.
    virtual bool save(bool saveAs, bool askFirst) = 0;
    // Saves the document in its own file or project without a dialog or a question; false when
    // that would need one or the save failed (logged, not shown).
    virtual bool saveSilently() = 0;
    // Writes the document as the project folder at the absolute path, copying the media it
    // refers to into it with copyMedia, without a dialog; the document becomes that project.
    // False when the save failed (shown as the Save command shows it, logged under remote control).
    virtual bool saveProjectTo(const QString& folder, bool copyMedia) = 0;
};
