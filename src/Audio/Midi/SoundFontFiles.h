#pragma once

#include <QString>

#include <cstdint>

// Where the General MIDI sound font lives and whether the file there is the published one.
// Threads: main thread (start-up, the main window, the synthesizer device).

// The file that FSMidiOutDevice::open loads, or where a download should go.
extern QString soundFontPath;
// The file at soundFontPath has passed the check.
extern bool soundFontVerified;

QString soundFontFileName();
int32_t expectedSoundFontSize();
const char* expectedSoundFontDigest();
QString machineSoundFontFolder();
QString userSoundFontFolder();
// The check against the published file's size and digest, cached in the platform settings.
bool verifySoundFont(const QString& path);
// The same check against a given size and digest.
bool verifySoundFontFile(const QString& path, int32_t expectedSize, const char* expectedDigest);
// Called once at start-up: the first good file of the machine-wide and the user's folder, else
// the place to download to.
void locateSoundFont();
QString fluidSynthVersionText();
