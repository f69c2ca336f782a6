#include "App/Startup/SoundFontStartup.h"

#include <QtConcurrent/QtConcurrentRun>

SoundFontStartup::SoundFontStartup(std::function<void()> whenLocated)
    : m_whenLocated(std::move(whenLocated))
{
    connect(&m_search, &QFutureWatcher<SoundFontLocation>::finished, this, [this] {
        applySoundFontLocation(m_search.result());
        if (m_whenLocated)
            m_whenLocated();
    });
}

SoundFontStartup::~SoundFontStartup()
{
    m_search.waitForFinished();
}

void SoundFontStartup::start()
{
    m_search.setFuture(QtConcurrent::run(&findSoundFont));
}
