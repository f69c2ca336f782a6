#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/SessionFactory.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

void SliderPartDouble::readFromElement(const XmlElement& element)
{
    noteSequence = element.attribute("noteSequence").value() == "1";
    if (const XmlAttribute time = element.attribute("lastTime"))
        lastTime = std::strtod(time.valueCStr(), nullptr);
    if (const XmlElement child = element.firstChild("FileFormat"))
        format.readFromElement(child);
}

void writeTone(const std::filesystem::path& path, int format, int channels, int rate, int frames,
    const std::string& comment)
{
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    if (!comment.empty())
        sf_set_string(file, SF_STR_COMMENT, comment.c_str());
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const float v = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / rate));
        for (int c = 0; c < channels; ++c)
            samples[static_cast<size_t>(i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] = v;
    }
    sf_writef_float(file, samples.data(), frames);
    sf_close(file);
}

SessionTest::SessionTest()
{
    cacheFolder.setParentFolder(QString::fromStdString(temp.file("cache").string()));
    std::filesystem::create_directories(temp.file("work"));
    environment.tempFolder = temp.file("work").string();
    environment.cacheFolder = &cacheFolder;
    environment.makeSliderPart = [] { return std::make_unique<SliderPartDouble>(); };
    auto devices = std::make_unique<FakeAudioFactory>(false);
    audio = devices.get();
    engine.createImplementation(std::make_unique<SessionFactory>(engine, environment), std::move(devices));
    WarningPresenter::install(&warnings);
}

SessionTest::~SessionTest()
{
    WarningPresenter::install(nullptr);
}

SessionHandle* SessionTest::open(const std::filesystem::path& path)
{
    return openFileInNewWindow(engine, path.string(), nullptr);
}

SessionHandle* SessionTest::startStereoRecording(int rate)
{
    DeviceOptionsManager& options = engine.getDeviceOptions();
    options.inputSamplingRate2 = rate;
    options.inputBitDepthType = Bits16;
    options.inputChannelFormat3 = Stereo;
    engine.getOptions().insertSilenceAfterTake = 0.0;
    engine.startRecording();
    SessionHandle* window = engine.isRecording() ? active() : nullptr;
    if (window)
        window->setViewListener(&views[0]);
    return window;
}

SessionHandle* SessionTest::secondWindow(SessionHandle& on)
{
    return dynamic_cast<SessionHandle*>(engine.createSession(false, &on, nullptr));
}

SessionHandle* SessionTest::active() const
{
    return dynamic_cast<SessionHandle*>(engine.getActiveSession());
}
