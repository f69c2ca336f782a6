/*
 * Builds a tabbed window, fills its lists from the engine's current audio settings and runs the
 * checked tests on the main thread. A click on Run Tests picks the work by the open tab, switches
 * to the results tab and opens a progress window; the tests report back through print and poll
 * keepRunning. print also processes events, so a cancel or close request can arrive inside it and
 * clear m_running, which the test loops see at their next check. Results gather in m_runLog and
 * reach the log once the run is over.
 */
#include "Diagnostics/Ui/SystemCheckDialog.h"

#include "Audio/Devices/DeviceEnumerator.h"
#include "Audio/Devices/DeviceInfo.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Core/Log/Logger.h"
#include "Core/Threads/HangWatchdogAllowance.h"
#include "Diagnostics/Signals/ToneGeneratorTestRenderer.h"
#include "Diagnostics/Ui/RecordingTimingTests.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Engine/Facade/AppEngine.h"
#include "Widgets/Controls/CheckableItemDelegate.h"
#include "Widgets/Cursors/WaitCursor.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Texts/StringTable.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Added to a device name only when it is measured, so the fixed width of the tree leaves room
// beyond the bare text.
const QString kWidthPad = QStringLiteral("WWW");
const int kSamplingRates[] = { 11025, 22050, 44100, 48000 };

// SystemCheckDialog declares no Q_OBJECT, so the tr it inherits would look texts up under QDialog;
// this struct supplies the context "SystemCheckDialog".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SystemCheckDialog)
};

// The string table's text of the number; its English text while no table is installed.
QString stringTableText(uint32_t id)
{
    const QString text = StringTable::stringById(id);
    return text.isEmpty() ? QString::fromUtf8(StringTable::sourceText(id)) : text;
}

// Both scroll bars are off, so a row or text that does not fit cannot be reached; loadFormats
// therefore sizes these lists to their contents.
QListWidget* makeFormatList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    return list;
}

// Constructing the item with the list as parent appends it and makes the list its owner; the
// returned pointer is only for further settings.
QListWidgetItem* addCheckable(QListWidget* list, const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

// The position is the backend number that also indexes m_deviceOptions and m_deviceItems and is
// passed to setRecordingAPI, so the order must not change alone.
const QStringList& SystemCheckDialog::backendNames()
{
    static const QStringList names = { QStringLiteral("Backend P"), QStringLiteral("Backend R") };
    return names;
}

// The widgets must exist before the load methods fill them, so setUpForm comes first.
// m_rngBenchmark is constructed from m_benchmark and relies on that member being declared before
// it.
SystemCheckDialog::SystemCheckDialog(AppEngine* engine, const QString& samplesFolder, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_deviceOptions { std::make_unique<DeviceOptionsManager>(), std::make_unique<DeviceOptionsManager>() }
    , m_runStart(std::chrono::steady_clock::now())
    , m_rngBenchmark(m_benchmark)
{
    setUpForm();
    for (QListWidget* list : { m_samplingRates, m_channels, m_bitDepths, m_cpuBenchmarks })
        CheckableItemDelegate::install(list);
    loadDevices();
    loadFormats();
    loadCpuTests();
    m_duration->initInteger(1, 120, 10, NumericUnit::Second);
    m_tabWidget->setCurrentWidget(m_introPage);
    // The page was switched before currentChanged is connected, so onChangeActivePage has not run
    // for the intro page and the button is disabled by hand.
    m_runTestsButton->setEnabled(false);
    connect(m_runTestsButton, &QPushButton::clicked, this, &SystemCheckDialog::onClickRunTests);
    connect(m_closeButton, &QPushButton::clicked, this, &SystemCheckDialog::reject);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &SystemCheckDialog::onChangeActivePage);
    if (m_engine)
        m_engine->stopRecordingAndPlayback(false);
    // The benchmark prints and checks for cancelling through this pointer; it is a member of the
    // dialog, so the pointer stays valid as long as the benchmark does.
    m_benchmark.client = this;
    // Plain concatenation: "samples/" gives "samples/P01_slowRisingPitch.wav", while a folder
    // without the final slash would run into the file name.
    m_benchmark.pitchTestFilePath = samplesFolder + QStringLiteral("P01_slowRisingPitch.wav");
    m_benchmark.fftTestFilePath = samplesFolder + QStringLiteral("P02_ascendingSteps.wav");
    // A missing test signal is made with the program's tone generator.
    m_benchmark.rendererFactory = [](int blockLength, bool filterFlag) -> std::unique_ptr<TestToneRenderer> {
        return std::make_unique<ToneGeneratorTestRenderer>(blockLength, filterFlag);
    };
}

// Defined here because the header only forward declares DeviceOptionsManager, and the unique_ptr
// members need the complete type to delete it.
SystemCheckDialog::~SystemCheckDialog() = default;

// Creates the widgets and layouts and leaves the lists empty for the load methods. The pages are
// created without a parent; addTab hands them to the tab widget, which then owns them.
void SystemCheckDialog::setUpForm()
{
    setObjectName(QStringLiteral("SystemCheckDialog"));
    // Holds only until the window is shown, when showEvent shrinks it to its minimum size.
    resize(919, 653);
    setWindowTitle(Texts::tr("System Check"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(6, 6, 6, 6);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    m_tabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    horizontalLayout->addWidget(m_tabWidget);
    verticalLayout->addLayout(horizontalLayout);

    m_introPage = new QWidget();
    m_introPage->setObjectName(QStringLiteral("m_introPage"));
    auto* introLayout = new QVBoxLayout(m_introPage);
    introLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    // Only the bottom margin keeps the style's default.
    introLayout->setContentsMargins(18, 28, 18, introLayout->contentsMargins().bottom());
    auto* intro = new QLabel(Texts::tr("<p>Tools that measure how well this computer handles real-time audio and video.</p>"
                                "<p>Only needed when technical support asks for it.</p>"),
        m_introPage);
    intro->setObjectName(QStringLiteral("label_8"));
    intro->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    intro->setWordWrap(true);
    introLayout->addWidget(intro);
    m_tabWidget->addTab(m_introPage, Texts::tr("Intro"));

    m_cpuBenchmarkPage = new QWidget();
    m_cpuBenchmarkPage->setObjectName(QStringLiteral("m_cpuBenchmarkPage"));
    auto* cpuOuter = new QHBoxLayout(m_cpuBenchmarkPage);
    cpuOuter->setObjectName(QStringLiteral("horizontalLayout_6"));
    cpuOuter->setContentsMargins(6, 6, 6, 6);
    auto* cpuColumn = new QVBoxLayout();
    cpuColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    cpuColumn->setSpacing(2);
    auto* benchmarksLabel = new QLabel(Texts::tr("Benchmarks:"), m_cpuBenchmarkPage);
    benchmarksLabel->setObjectName(QStringLiteral("label_5"));
    cpuColumn->addWidget(benchmarksLabel);
    m_cpuBenchmarks = new QListWidget(m_cpuBenchmarkPage);
    m_cpuBenchmarks->setObjectName(QStringLiteral("m_cpuBenchmarks"));
    m_cpuBenchmarks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_cpuBenchmarks->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    cpuColumn->addWidget(m_cpuBenchmarks);
    auto* cpuBottom = new QHBoxLayout();
    cpuBottom->setObjectName(QStringLiteral("horizontalLayout_5"));
    cpuColumn->addLayout(cpuBottom);
    cpuOuter->addLayout(cpuColumn);
    m_tabWidget->addTab(m_cpuBenchmarkPage, Texts::tr("CPU Benchmark"));

    m_recordingTimingPage = new QWidget();
    m_recordingTimingPage->setObjectName(QStringLiteral("m_recordingTimingPage"));
    auto* recordingOuter = new QHBoxLayout(m_recordingTimingPage);
    recordingOuter->setObjectName(QStringLiteral("horizontalLayout_3"));
    recordingOuter->setSpacing(6);
    recordingOuter->setContentsMargins(6, 6, 6, 6);
    auto* devicesColumn = new QVBoxLayout();
    devicesColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    devicesColumn->setSpacing(2);
    auto* devicesLabel = new QLabel(Texts::tr("Input Devices:"), m_recordingTimingPage);
    devicesLabel->setObjectName(QStringLiteral("label"));
    devicesColumn->addWidget(devicesLabel);
    m_inputDevices = new QTreeWidget(m_recordingTimingPage);
    m_inputDevices->setObjectName(QStringLiteral("m_inputDevices"));
    m_inputDevices->setColumnCount(1);
    m_inputDevices->header()->hide();
    m_inputDevices->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputDevices->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    devicesColumn->addWidget(m_inputDevices);
    devicesColumn->addStretch();
    auto* durationRow = new QHBoxLayout();
    durationRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    auto* durationLabel = new QLabel(Texts::tr("Duration:"), m_recordingTimingPage);
    durationLabel->setObjectName(QStringLiteral("label_6"));
    durationRow->addWidget(durationLabel);
    m_duration = new NumericEditWidget(m_recordingTimingPage);
    m_duration->setObjectName(QStringLiteral("m_duration"));
    durationRow->addWidget(m_duration);
    durationRow->addStretch();
    devicesColumn->addLayout(durationRow);
    recordingOuter->addLayout(devicesColumn);
    recordingOuter->addStretch();
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    // labels, labelNames and lists are read with the same row index, so a new format list needs an
    // entry in each of them and a higher loop bound.
    const char* labels[] = { "Sampling Rates:", "Channels:", "Bit Depths:" };
    const char* labelNames[] = { "label_2", "label_3", "label_4" };
    m_samplingRates = makeFormatList(m_recordingTimingPage, "m_samplingRates");
    m_channels = makeFormatList(m_recordingTimingPage, "m_channels");
    m_bitDepths = makeFormatList(m_recordingTimingPage, "m_bitDepths");
    QListWidget* lists[] = { m_samplingRates, m_channels, m_bitDepths };
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(Texts::tr(labels[row]), m_recordingTimingPage);
        label->setObjectName(QString::fromLatin1(labelNames[row]));
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(lists[row], row, 1);
    }
    // Row 3 is empty and takes the spare height, which keeps the three lists together at the top.
    grid->setRowStretch(3, 1);
    recordingOuter->addLayout(grid);
    recordingOuter->addStretch();
    m_tabWidget->addTab(m_recordingTimingPage, Texts::tr("Recording Timing"));

    m_resultsPage = new QWidget();
    m_resultsPage->setObjectName(QStringLiteral("m_resultsPage"));
    auto* resultsLayout = new QVBoxLayout(m_resultsPage);
    resultsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    resultsLayout->setContentsMargins(6, 6, 6, 6);
    m_resultsEdit = new QTextEdit(m_resultsPage);
    m_resultsEdit->setObjectName(QStringLiteral("m_resultsEdit"));
    m_resultsEdit->setReadOnly(true);
    QFont font(QStringLiteral("Monaco"));
    // Where the named font is not installed, the hint makes Qt look for another fixed-width one,
    // so the number columns of the results still line up.
    font.setStyleHint(QFont::Monospace);
    m_resultsEdit->setFont(font);
    resultsLayout->addWidget(m_resultsEdit);
    m_tabWidget->addTab(m_resultsPage, Texts::tr("Results"));

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(6);
    buttons->addStretch();
    m_runTestsButton = new QPushButton(Texts::tr("Run Tests"), this);
    m_runTestsButton->setObjectName(QStringLiteral("m_runTestsButton"));
    m_closeButton = new QPushButton(Texts::tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("m_closeButton"));
    buttons->addWidget(m_runTestsButton);
    buttons->addWidget(m_closeButton);
    verticalLayout->addLayout(buttons);
    // Only the state after building the form; the constructor goes on to select the intro page.
    m_tabWidget->setCurrentIndex(1);
    m_runTestsButton->setDefault(true);
}

// Lists the input devices of both backends and checks the one the engine uses now. Each backend
// has its own options object, so the settings made here do not touch the engine's.
void SystemCheckDialog::loadDevices()
{
    // Clearing the tree deletes its items, so the pointers kept in m_deviceItems must go with
    // them.
    m_inputDevices->clear();
    m_deviceItems[0].clear();
    m_deviceItems[1].clear();
    // Matches neither backend number, so without an engine no device is checked.
    int engineApi = -1;
    QString engineDevice;
    bool engineAsio = false;
    if (m_engine) {
        DeviceOptionsManager& options = m_engine->getDeviceOptions();
        engineApi = static_cast<int>(options.audioRecordingAPI);
        engineDevice = options.getSelectedInputDeviceName();
        engineAsio = options.enableASIO;
    }
    const QFontMetrics metrics(m_inputDevices->font());
    int width = 0;
    for (int backend = 0; backend < 2; ++backend) {
        DeviceOptionsManager& options = *m_deviceOptions[backend];
        // These settings have to be in place before the enumeration that works on the same
        // options. Loopback is on for backend 0 only, and ASIO for backend 1 only if the engine
        // has it enabled.
        options.setLoopbackEnabled(backend == 0);
        options.enableASIO = backend == 1 && engineAsio;
        options.setRecordingAPI(backend);
        DeviceEnumerator(options).enumerateDevices(false);
        auto* top = new QTreeWidgetItem(m_inputDevices, { backendNames()[backend] });
        top->setExpanded(true);
        for (const auto& device : options.inputDevices()) {
            // Sound generators get no row and no entry in m_deviceItems, so they cannot be chosen
            // for a timing test.
            if (device->kind == DeviceInfo::SoundGenerator)
                continue;
            auto* item = new QTreeWidgetItem(top, { device->name });
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Backend and name must both match, because the same device name can appear under both
            // backends.
            item->setCheckState(0, engineApi == backend && device->name == engineDevice ? Qt::Checked : Qt::Unchecked);
            m_deviceItems[backend].push_back(item);
        }
        top->setExpanded(true);
    }
    m_inputDevices->resizeColumnToContents(0);
    // Measured after the top items are expanded, since an item under a collapsed parent has an
    // empty rectangle. Its x adds the indentation to the text width.
    for (int backend = 0; backend < 2; ++backend)
        for (QTreeWidgetItem* item : m_deviceItems[backend])
            width = std::max(width, m_inputDevices->visualItemRect(item).x() + metrics.horizontalAdvance(item->text(0) + kWidthPad) + 1);
    // sizeHintForRow returns -1 when there is no such row; the lower bound keeps the height
    // positive.
    const int h = std::max(m_inputDevices->sizeHintForRow(0), 1);
    // The 2 stands for the backend rows: 3 and 4 devices make 9 rows, and at 18 pixels a row the
    // minimum height is 18 + 162 + 2 = 182. Beyond 25 rows the tree scrolls instead of growing.
    const int rows = std::min(static_cast<int>(m_deviceItems[0].size() + 2 + m_deviceItems[1].size()), 25);
    m_inputDevices->setMinimumHeight(h + h * rows + 2);
    m_inputDevices->setFixedWidth(width + 6);
}

// Without an engine the defaults check no rate, mono and the first bit depth. An engine rate that
// is not in the list, such as 96000, also leaves all rates unchecked.
void SystemCheckDialog::loadFormats()
{
    int rate = 0;
    int channels = 1;
    int depthIndex = 0;
    if (m_engine) {
        DeviceOptionsManager& options = m_engine->getDeviceOptions();
        rate = options.getSampleRate();
        channels = options.getChannelCount();
        depthIndex = options.getBitDepthIndex();
    }
    for (int value : kSamplingRates) {
        QListWidgetItem* item = addCheckable(m_samplingRates, QString::number(value), value == rate);
        item->setData(Qt::UserRole, value);
    }
    const QString channelNames[] = { Texts::tr("mono"), Texts::tr("stereo") };
    // Row 0 is mono and row 1 stereo, so a channel count of 2 checks row 1.
    for (int i = 0; i < 2; ++i)
        addCheckable(m_channels, channelNames[i], i == channels - 1);
    const QString depths[] = { stringTableText(StringTable::N16Bit), stringTableText(StringTable::N24Bit),
        stringTableText(StringTable::N32BitFloat) };
    // The row doubles as the bit depth index, so the order of the texts must agree with
    // getBitDepthIndex.
    for (int i = 0; i < 3; ++i)
        addCheckable(m_bitDepths, depths[i], i == depthIndex)->setData(Qt::UserRole, i);

    const QFontMetrics metrics(m_inputDevices->font());
    int width = 0;
    for (QListWidget* list : { m_samplingRates, m_channels, m_bitDepths }) {
        for (int i = 0; i < list->count(); ++i)
            width = std::max(width, metrics.horizontalAdvance(list->item(i)->text() + QStringLiteral("WWWW")) + 1);
        // One extra pixel per row and 2 for the frame: four rates with a hint of 18 give 4 * 19 +
        // 2 = 78.
        list->setFixedHeight(list->count() * (list->sizeHintForRow(0) + 1) + 2);
    }
    // A second pass, because the common width is known only after all three lists have been
    // measured.
    for (QListWidget* list : { m_samplingRates, m_channels, m_bitDepths })
        list->setFixedWidth(width);
}

// The rows must follow the order of CpuTest, since runCpuTests chooses the test by row number. A
// new enum value needs a name here too, as the loop runs to kCpuTestCount.
void SystemCheckDialog::loadCpuTests()
{
    const char* names[] = { "FFT (single precision)", "FFT (double precision)", "Recalculate pitch track", "VecOps",
        "Random number generator" };
    for (int row = 0; row < kCpuTestCount; ++row)
        addCheckable(m_cpuBenchmarks, Texts::tr(names[row]), row == 0);
}

// The constructor limits the field to 1 to 120 seconds.
int SystemCheckDialog::durationSeconds() const { return static_cast<int>(m_duration->spinBox()->value()); }

void SystemCheckDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // By now the layout has been activated and has set the window's minimum size, which would not
    // be reliable in the constructor.
    resize(minimumSize());
}

// Escape leads here as well as the Close button, so a run may be under way. The flag is cleared
// first so that its next keepRunning check ends it; the base call only hides the window and the
// run still returns through onClickRunTests.
void SystemCheckDialog::reject()
{
    m_running.store(false, std::memory_order_release);
    QDialog::reject();
}

// Appends to the results and to the text kept for the log. Because it processes events, a click
// can be handled before it returns, so callers should check keepRunning again afterwards.
void SystemCheckDialog::print(const QString& text)
{
    // Moving to the end first keeps a click or selection in the results from changing where the
    // text goes.
    QTextCursor cursor = m_resultsEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    m_resultsEdit->setTextCursor(cursor);
    m_resultsEdit->verticalScrollBar()->setValue(m_resultsEdit->verticalScrollBar()->maximum());
    m_runLog += text;
    QCoreApplication::processEvents();
}

void SystemCheckDialog::onChangeActivePage(int)
{
    QWidget* page = m_tabWidget->currentWidget();
    // The intro and results pages have no tests of their own; onClickRunTests enables the button
    // again on the results page once a run has ended.
    m_runTestsButton->setEnabled(page != m_introPage && page != m_resultsPage);
}

// Carries one run from click to log entry while the event loop keeps turning inside print. The
// steps after the try block also follow a cancelled or failed run, so the buttons and pointers are
// restored in those cases too.
void SystemCheckDialog::onClickRunTests()
{
    m_running.store(true, std::memory_order_release);
    m_resultsEdit->clear();
    // Comes before the first print, whose event processing could otherwise deliver another click
    // and start a run inside this one.
    m_runTestsButton->setEnabled(false);
    m_closeButton->setEnabled(false);

    ++m_runCount;
    print(QStringLiteral("Test Run %1:\n").arg(m_runCount));
    // Drops the heading just printed, as the log gets its own starting line instead.
    m_runLog.clear();
    logMessageQString(QStringLiteral("Starting Test Run %1:").arg(m_runCount));

    // Must be read before the switch to the results page below, which would hide which tests were
    // asked for.
    QWidget* page = m_tabWidget->currentWidget();
    // Repeats the kind of test that ran last; if that is still null, neither branch below applies
    // and nothing runs.
    if (page == m_resultsPage)
        page = m_lastTestPage;
    m_tabWidget->setCurrentWidget(m_resultsPage);

    auto progress = std::make_unique<FileProgressDialog>(FileProgressDialog::SystemCheck, this, true);
    connect(progress.get(), &QProgressDialog::canceled, this, &SystemCheckDialog::onClickCancel);
    // m_progress and the listener only borrow the window; the local unique_ptr owns it.
    m_progress = progress.get();
    m_benchmark.listener = m_progress;

    const bool cpu = page == m_cpuBenchmarkPage;
    // A test that runs out of memory (the long test signals need about 1.3 GB) ends the run with
    // its reason instead of leaving the click handler through an exception.
    try {
        if (page == m_recordingTimingPage) {
            m_lastTestPage = m_recordingTimingPage;
            m_runStart = std::chrono::steady_clock::now();
            // The tests are supplied through setRecordingTests; while none are set, this page's
            // run ends without measuring.
            if (m_recordingTests)
                m_recordingTests->runRecordingTests(*this);
        } else if (cpu) {
            runCpuTests();
        }
    } catch (const std::exception& error) {
        print(QStringLiteral("The test failed: %1\n").arg(QString::fromLocal8Bit(error.what())));
    }

    // Both borrowed pointers are cleared before the window is destroyed, so that neither is left
    // pointing to it.
    m_benchmark.listener = nullptr;
    m_progress = nullptr;
    progress.reset();
    // The flag is false only after Cancel or closing; a run that completes or throws leaves it
    // true.
    if (!keepRunning())
        print(QStringLiteral("Cancelled.\n"));
    // Logged after the last print, so a failure reason or the cancel line is part of the entry.
    logMessageQString(m_runLog);
    if (cpu)
        m_benchmark.onFinishTests();
    // The results page is normally open now, and enabling the button here lets the next click
    // repeat the same tests.
    m_runTestsButton->setEnabled(true);
    m_closeButton->setEnabled(true);
}

// Runs the checked benchmarks in list order. An exception from one of them passes through to the
// handler in onClickRunTests.
void SystemCheckDialog::runCpuTests()
{
    m_lastTestPage = m_cpuBenchmarkPage;
    print(QStringLiteral("Running CPU tests. This might take several minutes.\n"));
    // This object and the next last for the whole method, so they are also released when a test
    // throws.
    const WaitCursor wait;
    const HangWatchdogAllowance allowance;
    QCoreApplication::processEvents();
    m_benchmark.onStartTests();
    // Cancelling is checked before each test and skips the remaining ones.
    for (int row = 0; row < kCpuTestCount && keepRunning(); ++row) {
        QListWidgetItem* item = m_cpuBenchmarks->item(row);
        if (!item || item->checkState() != Qt::Checked)
            continue;
        switch (row) {
        case kFftSingle: m_benchmark.runFFTTest(); break;
        case kFftDouble: m_benchmark.runFFTTest_d(); break;
        case kPitchTrack: m_benchmark.runPitchCacheTest(); break;
        case kVecOps: m_benchmark.runVecOpsTest(); break;
        case kRandomNumbers: m_rngBenchmark.runRngTest(); break;
        default: break;
        }
    }
}
