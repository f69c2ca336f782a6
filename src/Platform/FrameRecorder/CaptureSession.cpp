/*
 * Keeps a two-way link between a session and its input and recorder. The destructor runs both
 * setters with null, so neither object is left with a back pointer to it.
 */
#include "Platform/FrameRecorder/CaptureSession.h"

#include "Platform/FrameRecorder/MediaRecorder.h"
#include "Platform/FrameRecorder/VideoFrameInput.h"

namespace FrameRecorder {

CaptureSession::CaptureSession(QObject* parent)
    : QObject(parent)
{
}

CaptureSession::~CaptureSession()
{
    setVideoFrameInput(nullptr);
    setRecorder(nullptr);
}

VideoFrameInput* CaptureSession::videoFrameInput() const
{
    return m_input.data();
}

MediaRecorder* CaptureSession::recorder() const
{
    return m_recorder.data();
}

void CaptureSession::setVideoFrameInput(VideoFrameInput* input)
{
    // The old input may have joined another session since; its back pointer is cleared only if it
    // still points here.
    if (m_input && m_input->m_session == this)
        m_input->m_session = nullptr;
    m_input = input;
    if (input)
        input->m_session = this;
}

void CaptureSession::setRecorder(MediaRecorder* recorder)
{
    if (m_recorder && m_recorder->m_session == this)
        m_recorder->m_session = nullptr;
    m_recorder = recorder;
    if (recorder)
        recorder->m_session = this;
}

} // namespace FrameRecorder
