#pragma once

#include "Core/Log/NMException.h"

#include <QString>

// A file that cannot be opened, read or written.
class IOException : public NMException {
public:
    explicit IOException(const std::string& message);
    IOException(const IOException& other);
    ~IOException() override;

    // "ERROR: Could not write file: %1 (%2)." and "ERROR: Could not open file: %1 for writing."
    // followed by the reason, in the program's language.
    static IOException writeFailed(const QString& path, const QString& reason);
    static IOException openForWritingFailed(const QString& path, const QString& reason);

    // The system's reason, as the C library gives it ("No space left on device"); empty when the
    // failure had none.
    const QString& reason() const { return m_reason; }

private:
    IOException(const QString& message, const QString& reason);

    QString m_reason;
};
