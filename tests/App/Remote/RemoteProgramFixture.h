#pragma once

// The program's window with remote control on under a name of this test's own, and a real client
// on its socket that is served at once (this process counts as the program's launcher).

#include "App/Startup/CommandLineOptions.h"
#include "Platform/PeerProcess/PeerProcess.h"
#include "Remote/Host/RemoteControlHost.h"
#include "Remote/Server/RemoteControlBundle.h"
#include "RemoteTestSupport.h"
#include "Window/ProgramWindowFixture.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>

class RemoteProgramFixture : public ProgramWindowFixture {
protected:
    void SetUp() override
    {
        CommandLineOptions::instance().remoteName = RemoteTest::uniqueName();
        CommandLineOptions::instance().debugMode = false;
        start();
        host = window->findChild<RemoteControlHost*>();
        ASSERT_NE(host, nullptr);
        const int64_t self = QCoreApplication::applicationPid();
        host->bundle().server.setLauncher(self, PeerProcess::startTime(self));
        ASSERT_TRUE(client.connectTo(host->bundle().server.socketPath()));
    }
    void TearDown() override { CommandLineOptions::instance().remoteName.clear(); }

    static QString nativePath(const std::filesystem::path& path)
    {
        return QDir::toNativeSeparators(QString::fromStdString(path.string()));
    }

    RemoteControlHost* host = nullptr;
    RemoteTest::Client client;
};
