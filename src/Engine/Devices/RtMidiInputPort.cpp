/*
 * Links the stored callbacks to the shared RtMidi input, which takes plain functions with a user
 * pointer: the static functions get this object back from that pointer and forward to it.
 */
#include "Engine/Devices/RtMidiInputPort.h"

#include "Audio/Midi/SharedMidiPorts.h"
#include "Core/Log/Logger.h"

#include <RtMidi.h>

RtMidiInputPort::RtMidiInputPort()
    : m_in(sharedMidiIn())
{
}

RtMidiInputPort::~RtMidiInputPort()
{
    if (!m_in)
        return;
    // RtMidi holds a pointer to this object in both callbacks, so they are removed before the
    // object goes away.
    m_in->cancelCallback();
    m_in->setErrorCallback(nullptr, nullptr);
    m_in->closePort();
}

void RtMidiInputPort::setCallbacks(MessageCallback message, ErrorCallback error)
{
    // Stored before RtMidi is given this object, so that its first call already finds them.
    m_message = std::move(message);
    m_error = std::move(error);
    if (!m_in)
        return;
    m_in->setErrorCallback([](RtMidiError::Type type, const std::string& text,
                               void* self) { onError(static_cast<int>(type), text, self); },
        this);
    m_in->setCallback(&RtMidiInputPort::onMessage, this);
}

void RtMidiInputPort::open(int port, const std::string& clientName)
{
    if (!m_in || port < 0)
        return;
    try {
        m_in->openPort(static_cast<unsigned>(port), clientName);
    } catch (const RtMidiError& error) {
        // Reached when no error callback is set; with one, RtMidi reports through it instead of
        // throwing.
        logError(error.getMessage());
    }
}

void RtMidiInputPort::onMessage(double, std::vector<unsigned char>* message, void* self)
{
    auto* port = static_cast<RtMidiInputPort*>(self);
    if (message && port->m_message)
        port->m_message(message->data(), message->size());
}

void RtMidiInputPort::onError(int type, const std::string& text, void* self)
{
    auto* port = static_cast<RtMidiInputPort*>(self);
    if (port->m_error)
        port->m_error(type, text);
}
