/*
 * Hands video frames to the recorder of the session this input is attached to, and detaches itself
 * from that session when destroyed.
 */
#include "Platform/FrameRecorder/VideoFrameInput.h"

#include "Platform/FrameRecorder/CaptureSession.h"
#include "Platform/FrameRecorder/MediaRecorder.h"

namespace FrameRecorder {

VideoFrameInput::VideoFrameInput(QObject* parent)
    : QObject(parent)
{
}

VideoFrameInput::~VideoFrameInput()
{
    if (m_session)
        m_session->setVideoFrameInput(nullptr);
}

CaptureSession* VideoFrameInput::captureSession() const
{
    return m_session.data();
}

bool VideoFrameInput::sendVideoFrame(const QVideoFrame& frame)
{
    MediaRecorder* recorder = m_session ? m_session->recorder() : nullptr;
    // Without a session or a recorder the frame is refused with false; it is not queued here.
    return recorder && recorder->offer(frame);
}

} // namespace FrameRecorder
