#include "RemoteProgramTest.h"

#include "Polling.h"

namespace {

const std::string socketName = "tonaspect-test-remote";

} // namespace

void RemoteProgramTest::startRemoteProgram(const std::vector<std::string>& files)
{
    std::vector<std::string> args { "--remoteName", socketName };
    args.insert(args.end(), files.begin(), files.end());
    ASSERT_NO_FATAL_FAILURE(startProgram(args));
    ASSERT_TRUE(remote.connect(world().folder() / "runtime" / socketName, Deadlines::start))
        << "the program does not listen on its remote-control socket";
}

QJsonObject RemoteProgramTest::laidOutView()
{
    QJsonObject view;
    waitUntil([&] {
        view = remote.result("view.get");
        return view.value("framesPerPixel").toInt() > 0;
    }, Deadlines::reaction);
    return view.value("framesPerPixel").toInt() > 0 ? view : QJsonObject();
}
