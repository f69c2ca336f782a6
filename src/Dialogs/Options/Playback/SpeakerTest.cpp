#include "Dialogs/Options/Playback/SpeakerTest.h"

#include "Audio/Playback/SoundFilePlayer.h"
#include "Core/Log/Logger.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPollMs = 25;
// What a stream may lag behind the file's own length before the test is cut off.
constexpr int kMarginMs = 2000;

} // namespace

SpeakerTest::SpeakerTest(DeviceOptionsManager* options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &SpeakerTest::poll);
}

SpeakerTest::~SpeakerTest()
{
    if (m_player)
        m_player->stop();
}

bool SpeakerTest::start(const QString& path)
{
    stop();
    auto player = std::make_unique<SoundFilePlayer>(m_options);
    if (!player->open(path)) {
        logErrorText("Could not locate speakertest file");
        return false;
    }
    const double lengthMs = std::ceil(player->durationSeconds() * 1000.0);
    m_limitMs = std::min<qint64>(static_cast<qint64>(lengthMs) + kMarginMs, m_maximumMs);
    m_player = std::move(player);
    m_player->start();
    m_clock.start();
    m_poll.start();
    return true;
}

void SpeakerTest::stop()
{
    if (!m_player)
        return;
    m_poll.stop();
    m_player->stop();
    m_player.reset();
}

void SpeakerTest::poll()
{
    if (!m_player)
        return;
    if (!m_player->isPlaying())
        finish(false);
    else if (m_clock.elapsed() >= m_limitMs)
        finish(true);
}

void SpeakerTest::finish(bool timedOut)
{
    if (timedOut)
        logWarningText("The speaker test did not end with its file and was stopped");
    stop();
    emit finished(timedOut);
}
