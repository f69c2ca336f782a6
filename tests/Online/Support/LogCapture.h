#pragma once

// Sends the process log to a file of its own for the life of the object.

#include <QString>
#include <QTemporaryDir>

namespace OnlineTest {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    QString text() const;

private:
    QTemporaryDir m_dir;
};

} // namespace OnlineTest
