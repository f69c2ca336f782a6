#pragma once

#include <cstdint>

class QObject;
class SessionHandle;

// What the view commands of a document window need above the graph views: the main window's
// action-update pass, its view layout request and the dialogs of the editing commands. The
// program installs one while its main window exists; without one the commands do without (no
// action refresh, the container lays itself out, the dialogs do not open).
// Threads: main thread only. Not owned by the containers.
class ViewCommandsHost {
public:
    virtual ~ViewCommandsHost() = default;

    static ViewCommandsHost* current();
    // Null uninstalls.
    static void install(ViewCommandsHost* host);

    // Runs the main window's action-update pass.
    virtual void refreshActions() = 0;
    // Runs that pass once after a burst of requests (the main window's 25 ms single-shot timer).
    virtual void scheduleActionUpdate() { refreshActions(); }
    // Redraws the whole scene of the vowel chart when the main window has one.
    virtual void repaintVowelChart() { }
    // Lays out every document window again; reason is for the log.
    virtual void requestViewLayoutUpdate(const char* reason) = 0;
    // The modal dialogs of the window's commands, for its session.
    virtual void runInsertSilenceDialog(SessionHandle& session) = 0;
    virtual void runProjectMediaDialog(SessionHandle& session) = 0;
    // The track-offset dialog with the tracks of trackMask chosen.
    virtual void runTrackOffsetDialog(SessionHandle& /*session*/, uint32_t /*trackMask*/) { }
    // The frequency dialog of a harmonic of the slider with that index (0 the fundamental); true
    // when it was accepted, with the slider's new fundamental in Hz.
    virtual bool runSliderFrequencyDialog(
        SessionHandle& /*session*/, int /*slider*/, int /*harmonic*/, float& /*frequency*/)
    {
        return false;
    }
    // Whether one of the main window's menus is open (a command then comes from the menu bar, not
    // from the pointer's place).
    virtual bool isMenuOpen() { return false; }
    // The object on which the last context menu was opened; null when none or unknown.
    virtual QObject* lastContextMenuSource() { return nullptr; }
};
