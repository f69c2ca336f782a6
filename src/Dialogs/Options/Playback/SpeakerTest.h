#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class DeviceOptionsManager;
class SoundFilePlayer;

// Plays a test file on the selected wave output device without holding up the caller: the
// player runs on its own output stream and the test is polled from the event loop. A test ends
// at the end of the file, on stop, or when it outlasts the file by more than a margin (a stream
// that never ends), whichever comes first.
//
// Threads: main thread only. The device settings are not owned and outlive the test.
class SpeakerTest : public QObject {
    Q_OBJECT

public:
    explicit SpeakerTest(DeviceOptionsManager* options, QObject* parent = nullptr);
    ~SpeakerTest() override;

    // Stops a running test, then plays path; false, with the error logged, when it cannot be opened.
    bool start(const QString& path);
    void stop();
    bool isRunning() const { return m_player != nullptr; }
    // The longest any test may run, in milliseconds.
    void setMaximumDuration(int ms) { m_maximumMs = ms; }

signals:
    // The test ended; timedOut when it had to be cut off.
    void finished(bool timedOut);

private:
    void poll();
    void finish(bool timedOut);

    DeviceOptionsManager* m_options;
    std::unique_ptr<SoundFilePlayer> m_player;
    QTimer m_poll;
    QElapsedTimer m_clock;
    qint64 m_limitMs = 0;
    int m_maximumMs = 60000;
};
