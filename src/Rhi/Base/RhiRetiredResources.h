#pragma once

// Graphics resources released on another thread than their QRhi's: the main thread lays views out
// and destroys them while the render thread draws. A QRhi is not thread-safe (making and
// destroying a resource changes its tables, which its render thread changes too) and the frame in
// flight may still use the resource: the recorded commands that the render thread executes when it
// ends the frame point at the resources they bind. Such resources wait here until their QRhi's
// render thread deletes them at its next synchronisation, which comes after the end of every
// frame begun before, or until the QRhi goes away.
//
// Only QRhis whose render thread has synchronised through deleteRetired are known: a resource of
// another, or of a QRhi that has gone, is deleted at once.
//
// Threads: release from any thread; deleteRetired on the QRhi's own thread. A mutex guards the
// known QRhis and the waiting resources; the resources are deleted without it.

class QRhi;
class QRhiResource;

namespace RhiRetiredResources {
// Deletes the resource at once on its QRhi's thread (or when its QRhi is not known), otherwise
// keeps it for that thread.
void release(QRhiResource* resource);
// The QRhi's thread, before it synchronises a frame: deletes what other threads released, and
// makes the QRhi known the first time.
void deleteRetired(QRhi* rhi);
// Resources waiting for rhi's thread (tests and diagnostics).
int waitingCount(QRhi* rhi);
// The known QRhi a resource was made by, or null.
QRhi* rhiOf(const QRhiResource* resource);
}
