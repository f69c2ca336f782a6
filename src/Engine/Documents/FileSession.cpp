/*
 * Answers session questions from the virtual accessors alone, so an implementation changes these
 * results by overriding the accessors.
 */
#include "Engine/Documents/FileSession.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Time/Animation.h"
#include "Settings/Video/VideoOptions.h"

int32_t FileSession::endFrame() const
{
    return constFileManager().getEndFrame();
}

int FileSession::sampleRate() const
{
    return static_cast<int>(constFileManager().getSampleRate());
}

void FileSession::videoOrientation(
    const Options::VideoOptions& options, bool live, double& rotation, bool& mirrored) const
{
    const double ownRotation = videoRotation();
    // The default rotation of 1000 fails this test and so counts as not set, while 0 is a real
    // setting.
    const bool rotationSet = ownRotation >= -360.0 && ownRotation <= 360.0;
    const int ownMirroring = videoMirroring();
    if (live) {
        rotation = rotationSet ? ownRotation : options.rotationAngle;
        mirrored = ownMirroring >= 0 ? ownMirroring > 0 : options.mirrorCameraRecordings;
    } else {
        rotation = rotationSet ? ownRotation : 0.0;
        // An unset mirroring of -1 counts as not mirrored here, without asking the options.
        mirrored = ownMirroring > 0;
    }
}

bool FileSession::tickTimeAnimation()
{
    Animation* animation = timeAnimation();
    // The tests run left to right, so tick is called only on an animation that exists and is
    // running.
    return animation && animation->isRunning() && animation->tick();
}

void FileSession::finishTimeAnimation()
{
    if (Animation* animation = timeAnimation())
        animation->finish();
}
