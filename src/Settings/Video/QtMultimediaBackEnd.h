#pragma once

// Qt's multimedia back end starts with the program's first use of multimedia (the list of video
// inputs, a camera, a video sink), not with the program: with GStreamer it scans the system's
// plug-ins first, which takes long in a fresh home. Every first use of Qt Multimedia calls start()
// before it, so that what has to follow the back end's start runs after it.
//
// Threads: main thread (Qt Multimedia needs the application object).
namespace QtMultimediaBackEnd {

// Starts the back end and then runs the hook, once; later calls, and calls made before the
// application object exists, return at once.
void start();
// What runs after the start (the FFmpeg log forwarding installs itself again, in place of a
// callback the back end may have installed). Replaces the hook set before.
void setStartedHook(void (*hook)());

} // namespace QtMultimediaBackEnd
