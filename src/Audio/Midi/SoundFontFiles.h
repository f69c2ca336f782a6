#pragma once

#include <QString>

#include <cstdint>

// Where the General MIDI sound font lives and whether the file there is the published one.
// Threads: soundFontPath and soundFontVerified belong to the main thread, as do every function
// that sets them; checkSoundFontFile, packagedSoundFontPath and findSoundFont touch only the
// platform settings and the log, and run on any thread.

// The file that FSMidiOutDevice::open loads, or where a download should go.
extern QString soundFontPath;
// The file at soundFontPath has passed the check.
extern bool soundFontVerified;

QString soundFontFileName();
int32_t expectedSoundFontSize();
const char* expectedSoundFontDigest();
QString machineSoundFontFolder();
QString userSoundFontFolder();
// The check against the published file's size and digest, cached in the platform settings; a
// file that passes becomes soundFontPath.
bool verifySoundFont(const QString& path);
// The same check against a given size and digest.
bool verifySoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest);
// The check alone: soundFontPath and soundFontVerified stay as they are.
bool checkSoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest);
// The distribution's packaged copy of the file, in a system data folder; empty when none is there.
QString packagedSoundFontPath();

struct SoundFontLocation {
    // The good file, or where a download should go.
    QString path;
    bool verified = false;
};
// The first good file of the packaged copy, the machine-wide and the user's folder; else the
// machine-wide folder when it can be made writable, else the user's.
SoundFontLocation findSoundFont();
void applySoundFontLocation(const SoundFontLocation& location);
// findSoundFont, applied.
void locateSoundFont();
QString fluidSynthVersionText();
