#pragma once

// What a document needs of its video store: the files by number with their probed stream facts,
// and the edit list of the video track, which runs beside the audio as stream 65536. The video
// subsystem implements it; the document makes its store through the factory of its session
// environment.
//
// Threads: used on the main thread. Code on other threads locks mutex() around its reads.

#include "AudioFiles/Store/FileManagerBase.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class DataManager;

class DocumentVideoStore : public FileManagerBase {
public:
    // Probed facts of one file, all zero when unknown.
    struct StreamInfo {
        int width = 0;
        int height = 0;
        double duration = 0.0;
        double frameRate = 0.0;
        bool valid = false;
    };

    // Data frames per second: the document's sample rate when the store was made.
    virtual double sampleRate() const = 0;
    // A project open or a retimed document gives the store the document's rate again.
    virtual void setSampleRate(double rate) = 0;
    virtual int fileCount() const = 0;
    bool hasFiles() const { return fileCount() > 0; }
    // The video track's edit list, over this store's file numbers.
    virtual DataManager& editList() = 0;

    // Empty for an unknown number or a number without a file.
    virtual QString filePathOf(int number) const = 0;
    virtual bool hasFile(int number) const = 0;
    // One of the document's own copies (a camera take, a pasted copy, a file a project embeds).
    // isTemporaryFile (FileManagerBase) tells whether the store deletes the file when it goes.
    virtual bool isOwnedFile(int number) const = 0;
    virtual StreamInfo streamInfo(int number) const = 0;
    // Width and height of the file's probed stream; invalid for an unknown number.
    QSize frameSize(int number) const
    {
        const StreamInfo info = streamInfo(number);
        return info.valid ? QSize(info.width, info.height) : QSize();
    }

    // Probes the file and registers it under the next number; -1 when it is not a video that
    // opens (the number is then not used up). A temporary file is the document's own and is
    // deleted with the store.
    virtual int addFile(const QString& path, bool temporary) = 0;
    // Registers under a given number (a project's file), never temporary; -1 when the probe fails.
    virtual int addFileWithNumber(int number, const QString& path, bool owned) = 0;
    // The number now names path (a project save moved or copied the file there): kept, owned.
    virtual void setFilePath(int number, const QString& path) = 0;
    // The next number, without a file.
    virtual int newFileNumber() = 0;
    // Every file's length in data frames, by ascending number.
    std::map<int32_t, int32_t> lengths() const
    {
        std::map<int32_t, int32_t> sizes;
        uint32_t next = 0;
        fileSizes(sizes, next);
        return sizes;
    }
};

// Made by the program for a document, at the document's sample rate.
using DocumentVideoStoreMaker = std::function<std::unique_ptr<DocumentVideoStore>(double sampleRate)>;
