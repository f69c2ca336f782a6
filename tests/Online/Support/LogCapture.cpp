/*
 * Points the process-wide logger at a file in a temporary folder and reads it back. There is one
 * logger, so two captures must not overlap in time.
 */
#include "Support/LogCapture.h"

#include "Core/Log/Logger.h"

#include <QFile>

namespace OnlineTest {

LogCapture::LogCapture()
{
    Logger::getInstance()->open(m_dir.filePath("test.log"), Logger::Debug, true);
}

LogCapture::~LogCapture()
{
    Logger::getInstance()->open(QString(), Logger::NoLogging, false);
}

QString LogCapture::text() const
{
    // Lines still buffered would otherwise be missing from the file.
    Logger::getInstance()->flush();
    QFile file(m_dir.filePath("test.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace OnlineTest
