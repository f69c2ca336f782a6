#include "Settings/Video/QtMultimediaBackEnd.h"

#include "Core/Installation/InstallationPoint.h"

#include <QCoreApplication>
#include <QVideoSink>

namespace QtMultimediaBackEnd {

namespace {

bool s_started = false;
void (*s_hook)() = nullptr;
const InstallationPoint installationPoint(
    "QtMultimediaBackEnd started hook", [] { return s_hook != nullptr; });

} // namespace

void start()
{
    if (s_started || !QCoreApplication::instance())
        return;
    s_started = true;
    {
        // A sink is the smallest thing that makes Qt load and start its back end.
        QVideoSink sink;
    }
    if (s_hook)
        s_hook();
}

void setStartedHook(void (*hook)())
{
    s_hook = hook;
}

} // namespace QtMultimediaBackEnd
