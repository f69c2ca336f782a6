#pragma once

#include <functional>
#include <memory>

class AppEngine;
class CameraRecorder;
class WindowVideoViews;

// Gives the engine its shared camera and the document windows' video views for the live preview.
namespace ProgramCamera {

using Maker = std::function<std::unique_ptr<CameraRecorder>()>;

// Main thread, once the engine has its implementation; the engine and the views outlive what is
// installed. maker empty: the machine's cameras through Qt Multimedia.
void install(AppEngine& engine, WindowVideoViews& views, Maker maker = {});

} // namespace ProgramCamera
