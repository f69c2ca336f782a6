#pragma once

// A PulseAudio daemon of one test alone, whose default output is a null sink and whose default
// input a null source, as scripts/test.sh sets up the shared one: the runs of the real program that
// a test points at it record and play without meeting any other test's streams. Stopped, and its
// runtime folder removed, when the object goes.

#include "TestSupport/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class PrivatePulseServer {
public:
    PrivatePulseServer();
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    bool ok() const { return m_ok; }
    // Points a process environment at this server (and at its defaults only).
    void applyTo(QProcessEnvironment& environment) const;
    // The lines of "pactl list short <what>" on this server.
    QStringList list(const QString& what) const;

private:
    bool pactl(const QStringList& args, QString* out = nullptr) const;

    TestSupport::TempDir m_runtime;
    QProcessEnvironment m_environment;
    QProcess m_daemon;
    bool m_ok = false;
};
