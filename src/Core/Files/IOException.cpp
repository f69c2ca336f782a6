/*
 * Builds file exceptions whose message is translated for the user while the system's own reason
 * stays readable through reason().
 */
#include "Core/Files/IOException.h"

#include "Core/Files/FailureReasons.h"

#include <QCoreApplication>

namespace {

// The macro gives this helper a static tr() that looks texts up under the "IOException" context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IOException)
};

} // namespace

IOException::IOException(const std::string& message)
    : NMException(message)
{
}

IOException::IOException(const QString& message, const QString& reason)
    : NMException(message.toStdString())
    , m_reason(reason)
{
}

IOException::IOException(const IOException& other) = default;

IOException::~IOException() = default;

IOException IOException::writeFailed(const QString& path, const QString& reason)
{
    // The reason goes in twice: translated inside the message, and unchanged as the stored value.
    return IOException(
        Texts::tr("ERROR: Could not write file: %1 (%2).").arg(path, IO::translatedReason(reason)), reason);
}

IOException IOException::openForWritingFailed(const QString& path, const QString& reason)
{
    return IOException(IO::withReason(Texts::tr("ERROR: Could not open file: %1 for writing.").arg(path), reason), reason);
}
