#pragma once

class FileSessionImplementation;

// Postpones a document's modification cycle until the last open scope ends, so that several
// changes in a row are announced once. Main thread only; the document must outlive it.
class ModificationScope {
public:
    explicit ModificationScope(FileSessionImplementation& document);
    ~ModificationScope();
    ModificationScope(const ModificationScope&) = delete;
    ModificationScope& operator=(const ModificationScope&) = delete;

private:
    FileSessionImplementation& m_document;
};
