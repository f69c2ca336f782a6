#pragma once

#include "App/Views/Filmstrip/WindowFilmstripDocument.h"
#include "Video/Filmstrip/TimeRulerFilmstripView.h"
#include "Video/Filmstrip/WaveViewFilmstripView.h"

#include <memory>

class FileSession;
class MultiRhiWindow;
class RhiChildWindow;

// The filmstrip's document, listed first so that it outlives the strip's own destructors.
class FilmstripDocumentHolder {
public:
    explicit FilmstripDocumentHolder(std::unique_ptr<WindowFilmstripDocument> document)
        : m_document(std::move(document))
    {
    }
    WindowFilmstripDocument& filmstripDocument() const { return *m_document; }

private:
    std::unique_ptr<WindowFilmstripDocument> m_document;
};

// A filmstrip of a document window over its own WindowFilmstripDocument.
// Threads: as VideoFilmstripView. No Q_OBJECT: moc wants the QObject base first.
template <class Strip>
class DocumentFilmstrip : private FilmstripDocumentHolder, public Strip {
public:
    DocumentFilmstrip(std::unique_ptr<WindowFilmstripDocument> document, MultiRhiWindow* pane, int id)
        : FilmstripDocumentHolder(std::move(document))
        , Strip(filmstripDocument(), pane, id)
    {
    }
    using FilmstripDocumentHolder::filmstripDocument;
};

using DocumentWaveFilmstrip = DocumentFilmstrip<WaveViewFilmstripView>;
using DocumentTimeRulerFilmstrip = DocumentFilmstrip<TimeRulerFilmstripView>;
