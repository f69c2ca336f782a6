/*
 * Records from the checked devices in the wanted formats and prints what the recording client
 * measured. updateTestCount first turns the dialog's choices into the list m_tests, using a probe
 * recorder for each of the two backends; runRecordingTest then works through that list by index.
 * The tests run one after another in the calling thread, which handles events in between so that
 * keepRunning can notice a cancel.
 */
#include "Diagnostics/Ui/RecordingTimingCheck.h"

#include "Audio/Devices/AudioFactories.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Recorders/RecorderBase.h"
#include "Audio/Recorders/RecordingFormats.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/AudioInputFormat.h"
#include "Diagnostics/Ui/RecordingTimingClient.h"
#include "Diagnostics/Ui/SystemCheckDialog.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QThread>
#include <QTreeWidgetItem>

namespace {

// Lends tr() the translation context of SystemCheckDialog, so the texts here are looked up among
// that dialog's.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SystemCheckDialog)
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int32_t channelFormatOf(int channelType)
{
    return channelType == 1 ? Stereo : Mono;
}

uint32_t bitDepthOf(int code)
{
    // Code 1 is 24 bit and 2 is float; any other code, 0 included, is 16 bit.
    return code == 1 ? Bits24 : code == 2 ? Float32 : Bits16;
}

} // namespace

RecordingTimingCheck::RecordingTimingCheck() = default;
RecordingTimingCheck::~RecordingTimingCheck() = default;

QString RecordingTimingCheck::formatText(const RecordingTest& test)
{
    return QStringLiteral("%1Hz, %2, %3")
        .arg(test.sampleRate)
        .arg(QString::fromLatin1(channelFormatName(channelFormatOf(test.channelType))),
            QString::fromLatin1(bitDepthName(bitDepthOf(test.bitDepth))));
}

void RecordingTimingCheck::updateTestCount(SystemCheckDialog& dialog)
{
    m_tests.clear();
    // The checked devices of both backends are counted first, so that the progress runs from 0 to
    // 100 once: three devices give about 33, 67 and 100.
    int total = 0;
    for (int backend = 0; backend < 2; ++backend)
        for (QTreeWidgetItem* item : dialog.deviceItems(backend))
            if (item->checkState(0) == Qt::Checked)
                ++total;
    if (WaveViewLoadListener* progress = dialog.progressWindow())
        progress->startLoading(Texts::tr("Checking the devices"), true);
    int counter = 0;
    iterateDevices(dialog, 0, counter, total);
    if (dialog.keepRunning())
        iterateDevices(dialog, 1, counter, total);
    m_testDuration = dialog.durationSeconds();
    // Pure recording time: 12 tests of 5 seconds print 60, without the time for opening devices.
    const double totalDuration = m_testDuration * static_cast<double>(m_tests.size());
    if (dialog.keepRunning())
        dialog.print(QStringLiteral("Running %1 tests for total of %2 seconds.\n")
                         .arg(m_tests.size())
                         .arg(totalDuration));
}

void RecordingTimingCheck::iterateDevices(SystemCheckDialog& dialog, int backend, int& counter, int total)
{
    Options::KalventGraphOptions options(false);
    // The old probe is released before the new one is created; the assignment alone would have
    // both alive for a moment.
    m_probe.reset();
    m_probe = createRecorder(dialog.deviceOptions(backend), options, false);
    for (QTreeWidgetItem* item : dialog.deviceItems(backend)) {
        if (item->checkState(0) != Qt::Checked)
            continue;
        countTestsPerDevice(dialog, backend, item->text(0));
        ++counter;
        if (WaveViewLoadListener* progress = dialog.progressWindow())
            progress->setProgress(counter * 100.0 / std::max(total, 1), 100.0);
        if (!dialog.keepRunning())
            break;
    }
}

// Adds the supported combinations of rate, channel type and bit depth for one device: two rates,
// two channel types and one depth make at most four tests. A device that can't be selected or has
// no usable format is reported and adds none.
void RecordingTimingCheck::countTestsPerDevice(
    SystemCheckDialog& dialog, int backend, const QString& deviceName)
{
    DeviceOptionsManager& options = dialog.deviceOptions(backend);
    if (!options.selectInputDeviceByName(deviceName)) {
        dialog.print(QStringLiteral("Error: Device %1 could not be set.\n").arg(deviceName));
        return;
    }
    if (m_probe)
        RecordingFormats::enumerateValidSettings(options, *m_probe);
    const bool anyChannel = options.isValidChannelFormat(Mono) || options.isValidChannelFormat(Stereo);
    // The first rate is both a check that the device has a valid one and the fallback when no
    // checked rate fits.
    options.setSampleRateIndex(0);
    const int firstRate = options.getSampleRate();
    if (!m_probe || !options.isValidSampleRate(firstRate) || !anyChannel) {
        dialog.print(QStringLiteral("Device %1 does not support any valid sampling rate or channel types.")
                         .arg(deviceName));
        return;
    }

    std::vector<uint32_t> rates;
    QListWidget* rateList = dialog.samplingRates();
    for (int i = 0; i < rateList->count(); ++i) {
        const QListWidgetItem* item = rateList->item(i);
        const int rate = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked && options.isValidSampleRate(rate))
            rates.push_back(static_cast<uint32_t>(rate));
    }
    if (rates.empty())
        rates.push_back(static_cast<uint32_t>(firstRate));

    std::vector<int> channelTypes;
    QListWidget* channelList = dialog.channels();
    // The row number is the channel type itself, 0 for mono and 1 for stereo, so the rows of that
    // list must keep this order.
    for (int type = 0; type < 2 && type < channelList->count(); ++type)
        if (channelList->item(type)->checkState() == Qt::Checked
            && options.isValidChannelFormat(channelFormatOf(type)))
            channelTypes.push_back(type);
    // Stereo needs no check here: one of the two formats is known to be valid from the test above.
    if (channelTypes.empty())
        channelTypes.push_back(options.isValidChannelFormat(Mono) ? 0 : 1);

    std::vector<int> depths;
    QListWidget* depthList = dialog.bitDepths();
    for (int i = 0; i < depthList->count(); ++i)
        if (depthList->item(i)->checkState() == Qt::Checked)
            depths.push_back(depthList->item(i)->data(Qt::UserRole).toInt());
    // With no depth checked, code 0 stands for 16 bit.
    if (depths.empty())
        depths.push_back(0);

    for (uint32_t rate : rates)
        for (int type : channelTypes)
            for (int depth : depths) {
                AudioInputFormat format;
                format.sampleRate = rate;
                format.channelFormat = static_cast<uint32_t>(channelFormatOf(type));
                format.bitDepth = bitDepthOf(depth);
                // Rate and channels were checked singly, so the whole combination is asked once
                // more. A device may end up with no test.
                if (m_probe->supportsFormat(format))
                    m_tests.push_back({ backend, deviceName, rate, type, depth });
            }
}

void RecordingTimingCheck::runRecordingTests(SystemCheckDialog& dialog)
{
    updateTestCount(dialog);
    m_runStart = std::chrono::steady_clock::now();
    // A cancel while the list was being made also ends here, before the first test.
    for (size_t i = 0; i < m_tests.size() && dialog.keepRunning(); ++i)
        runRecordingTest(dialog, i);
    m_probe.reset();
    dialog.print(QStringLiteral("\n\n"));
}

void RecordingTimingCheck::runRecordingTest(SystemCheckDialog& dialog, size_t index)
{
    // A reference into m_tests, so the list must not change until this test is over, not even
    // through the events handled below.
    const RecordingTest& test = m_tests[index];
    DeviceOptionsManager& options = dialog.deviceOptions(test.backend);
    if (WaveViewLoadListener* progress = dialog.progressWindow())
        progress->startLoading(Texts::tr("Recording test %1 of %2").arg(index + 1).arg(m_tests.size()), true);
    if (!options.selectInputDeviceByName(test.deviceName)) {
        dialog.print(QStringLiteral("Error: Device %1 could not be set.\n").arg(test.deviceName));
        return;
    }
    dialog.print(
        QStringLiteral("Testing '%1' : '%2' with Format '%3'\n")
            .arg(SystemCheckDialog::backendNames()[test.backend], test.deviceName, formatText(test)));
    QCoreApplication::processEvents();
    // The format goes into the options before the client and the recorder are created with them.
    options.setSampleRate(static_cast<int>(test.sampleRate));
    options.inputBitDepthType = static_cast<int>(bitDepthOf(test.bitDepth));
    options.inputChannelFormat3 = channelFormatOf(test.channelType);

    auto optionSet = std::make_unique<Options::KalventGraphOptions>(false);
    auto client = std::make_unique<BenchmarRecorderClient>(&options);
    std::unique_ptr<RecorderBase> recorder = createRecorder(options, *optionSet, true);
    recorder->setQuiet(true);
    recorder->setClient(client.get());
    // Taken before start(), so the time the device needs to open counts towards the test's
    // duration.
    const auto started = std::chrono::steady_clock::now();
    if (!recorder->start()) {
        dialog.print(QStringLiteral("Error: Format %1 not supported by device.\n").arg(formatText(test)));
    } else {
        // The start as seconds since the run began: a test started at 12.0 s has, at 14.5 s, an
        // elapsed time of 2.5 s.
        const double t0 = std::chrono::duration<double>(started - m_runStart).count();
        for (;;) {
            // Polling every 100 ms means that a test can run slightly over its duration and that a
            // cancel takes effect after about that time.
            QThread::msleep(100);
            const double elapsed = secondsSince(m_runStart) - t0;
            if (WaveViewLoadListener* progress = dialog.progressWindow())
                progress->setProgress(elapsed * 100.0 / std::max(m_testDuration, 1e-9), 100.0);
            QCoreApplication::processEvents();
            if (elapsed >= m_testDuration || !dialog.keepRunning())
                break;
        }
        // Recording is stopped before the client finishes its figures and its text is read.
        recorder->stop(false);
        client->finish();
        dialog.print(client->text() + QStringLiteral("\n\n"));
        if (QScrollBar* bar = dialog.results()->verticalScrollBar())
            bar->setValue(bar->maximum());
    }
    // The recorder goes first, since it was given the client and the option set, which must
    // outlive it.
    recorder.reset();
    client.reset();
    optionSet.reset();
}
