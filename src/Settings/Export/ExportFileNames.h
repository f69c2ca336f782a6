#pragma once

#include "Core/Frames/FrameRange.h"
#include "Core/Xml/LoadableFromXML.h"

#include <QString>
#include <QStringList>

class ExportDocument;

// The stored folder and file-name choice of an export, the base of every export option record,
// and the rules that turn it into a path: the chosen folder or the recording's own (replaced by
// fall-backs when unusable), the typed name or the recording's, the extension and unique names.
// A name taken from the user or from a recording is reduced to its file-name part, so a path
// built here never leaves its folder. Main thread only.
class ExportFileNames : public LoadableFromXML {
public:
    // What the path rules need of the recording being exported; made on the stack for one export.
    class ExportContext {
    public:
        ExportContext() = default;
        ExportContext(const QString& recordingPath, const QString& fallback);
        // Without a document every field stays empty.
        explicit ExportContext(const ExportDocument* document);
        ExportContext(const ExportContext&) = default;
        ExportContext& operator=(const ExportContext&) = default;
        virtual ~ExportContext() = default;

        // Text put after the base name by uniqueFilePath.
        virtual QString nameSuffix() const { return {}; }

        // Absolute, "/" separators, trailing "/"; the fall-back when the recording has no folder.
        QString recordingFolder;
        QString recordingBaseName;
        QString fallbackFolder;

    private:
        void setFromPath(const QString& recordingPath, const QString& fallback);
    };

    ExportFileNames() = default;
    ExportFileNames(const ExportFileNames&) = default;
    ExportFileNames& operator=(const ExportFileNames&) = default;
    ~ExportFileNames() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;

    void setExportPath(const QString& path);
    void setBaseName(const QString& name);
    QString applyExtension(const QString& name) const;
    QString fileNameWithExtension() const;
    QString effectiveExtension() const;
    bool isComplete() const;
    QString exportFolder(const ExportContext& context) const;
    QString exportBaseName(const ExportContext& context) const;
    QString exportFileName(const ExportContext& context) const;
    QString buildFilePath(const ExportContext& context) const;
    QString uniqueFilePath(const ExportContext& context, bool createFolder) const;
    // Creates the folder of buildFilePath; true when it exists and is writable.
    bool prepareExportFolder(const ExportContext& context) const;

    // The first usable of the two folders, else the Documents folder; logs each fall-back.
    static QString getUsableExportFolder(const QString& wanted, const QString& fallback);
    static QString exportFolderForDocument(
        const ExportDocument* document, const QString& folder, bool useRecordingFolder);
    static QString exportFileNameForDocument(
        const ExportDocument* document, const QString& name, bool useRecordingName, const QString& ext);
    static QString recordingFileName(const ExportDocument* document, const QString& ext);
    // rangeChoice: 0 the selection, 1 the visible range, 2 the whole recording.
    static FrameRange exportFrameRange(int rangeChoice, const ExportDocument* document);
    // The part of a name after its last "/" or "\"; "." and ".." give an empty name.
    static QString fileNamePart(const QString& name);

    QString exportPath;
    QString baseName;
    QString extension; // without the dot; not stored
    QStringList knownExtensions; // accepted as they stand; not stored
    bool makeNamesUnique = true;
    bool useRecordingFilename = true;
    bool useRecordingFolder = true;
};
