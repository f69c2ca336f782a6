#include "Views/Graph/Files/DocumentSliderFileSession.h"

#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <string>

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
    QString reason;
    if (!m_handle.document().exportMidiFile(pathUtf8, reason))
        throw NMException(std::string("Could not write the MIDI file ") + pathUtf8
            + (reason.isEmpty() ? std::string() : " (" + reason.toStdString() + ")"));
}
