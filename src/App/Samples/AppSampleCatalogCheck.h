#pragma once

#include <QJsonObject>

#include <cstdint>

class SampleCatalogUpdater;

// The program's check of the sample catalogue: when the online service announces a catalogue
// revision newer than the best catalogue on this machine (the signed download, else the
// built-in one), the updater fetches the new pair in the background.
// Threads: main thread only. The updater is made once, a child of the application object, and
// kept for the rest of the run.
namespace AppSampleCatalogCheck {

// The revision a version answer announces ("sampleCatalogRevision", an integer of 0 or more);
// -1 when it announces none.
int32_t announcedRevision(const QJsonObject& answer);

// Starts the updater when the announced revision is negative or above the loaded one; the
// updater when it was started, else null.
SampleCatalogUpdater* checkSampleCatalog(int32_t announced);

} // namespace AppSampleCatalogCheck
