#pragma once

#include <QString>

#include <memory>

class SessionHandle;
class VideoFileManager;

// The video files of a document window: the document's video store while its video track holds
// blocks; else, for a document whose sound was opened from a video file, a store of its own with
// that one file as one block under the whole document.
// Threads: main thread; the store it gives may be read in a render synchronisation while the main
// thread waits. Owns the fallback store; the handle must outlive it.
class WindowVideoFiles {
public:
    explicit WindowVideoFiles(SessionHandle& handle);
    ~WindowVideoFiles();
    WindowVideoFiles(const WindowVideoFiles&) = delete;
    WindowVideoFiles& operator=(const WindowVideoFiles&) = delete;

    // Finds the store again; null without video. path becomes the file shown first, empty
    // without video.
    VideoFileManager* resolve(QString& path);
    // The fallback store follows the document's length as it grows.
    void followLength();

private:
    SessionHandle& m_handle;
    std::unique_ptr<VideoFileManager> m_own;
    VideoFileManager* m_files = nullptr;
};
