/*
 * Forwards each slider-file operation to the document behind the session handle, adding the
 * handle's view data for layout files and MIDI import. Failures end differently: a failed import
 * is logged here, a failed export becomes an exception, and whatever the layout calls throw passes
 * through to the caller.
 */
#include "Views/Graph/Files/DocumentSliderFileSession.h"

#include "Core/Files/FailureReasons.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <QCoreApplication>

#include <string>

namespace {

// Gives the tr() call below its translation context without making the session class a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DocumentSliderFileSession)
};

} // namespace

QString DocumentSliderFileSession::sessionName() const
{
    return m_handle.document().sessionName();
}

void DocumentSliderFileSession::loadSliderLayoutFile(const char* pathUtf8)
{
    m_handle.document().loadSliderLayoutFile(m_handle.viewData(), pathUtf8);
}

void DocumentSliderFileSession::saveSliderLayoutFile(const char* pathUtf8)
{
    m_handle.document().saveSliderLayoutFile(m_handle.viewData(), pathUtf8);
}

void DocumentSliderFileSession::importSlidersFromMidiFile(const QString& path)
{
    if (!m_handle.document().importMidiFile(m_handle.viewData(), path))
        Logger::logf(2, "Could not read the MIDI file %s", path.toUtf8().constData());
}

void DocumentSliderFileSession::exportSlidersAsMidiFile(const char* pathUtf8)
{
    // Handed to exportMidiFile() so that the exception text can carry the cause as well as the
    // path.
    QString reason;
    if (!m_handle.document().exportMidiFile(pathUtf8, reason))
        throw NMException(
            IO::withReason(Texts::tr("Could not write the MIDI file %1").arg(QString::fromUtf8(pathUtf8)), reason)
                .toStdString());
}
