/*
 * Measures the peak of the range to be normalized and collects the target level and the channel
 * choice. The constructor takes defaults from the engine's options, fixes the range, builds the
 * form and scans the audio for the current maximum. Until acceptance level() and independent()
 * return those defaults; the accepted signal then runs storeChoices(), which updates them and the
 * options. m_storeIndependent, set by setUpIndependentBox(), decides whether the check box may
 * overwrite its option.
 */
#include "Dialogs/Export/Edits/NormalizeDialog.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Store/FileManager.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The largest absolute sample of each channel over the range.
std::vector<float> channelPeaks(FileManager& store, const FrameRange& range)
{
    // At least one channel is assumed, so that peaks[0] exists and the modulo below never divides
    // by zero.
    const int channels = std::max(store.getChannelCount(), 1);
    std::vector<float> peaks(size_t(channels), 0.0f);
    constexpr int32_t block = 16384;
    std::vector<float> buffer(size_t(block) * size_t(channels));
    // Reading in blocks keeps the buffer small however long the range is. A range of 0 to 20000 is
    // read as 16384 and then 3616 frames. An empty range reads nothing and leaves every peak at 0.
    for (int32_t at = range.start; at < range.end; at += block) {
        const int32_t count = std::min(block, range.end - at);
        store.readFrames(buffer.data(), at, count, false, false);
        // The samples of a frame lie side by side, so the remainder gives the channel: with two
        // channels, buffer index 5 belongs to channel 1.
        for (size_t i = 0; i < size_t(count) * size_t(channels); ++i)
            peaks[i % size_t(channels)] = std::max(peaks[i % size_t(channels)], std::fabs(buffer[i]));
    }
    return peaks;
}

Options::KalventGraphOptions* engineOptions()
{
    AppEngine* engine = AppEngine::current();
    return engine ? &engine->getOptions() : nullptr;
}

} // namespace

const std::vector<double>& NormalizeDialog::targetLevels()
{
    // The order matters: the constructor labels the first entry as loudest and the last as
    // quietest, and falls back to the first.
    static const std::vector<double> levels { 0.0, -0.1, -0.5, -1.0, -2.0, -3.0, -6.0, -12.0, -18.0, -24.0 };
    return levels;
}

NormalizeDialog::NormalizeDialog(SessionHandle* document, QWidget* parent)
    : QDialog(parent)
    , m_document(document)
{
    if (Options::KalventGraphOptions* options = engineOptions()) {
        m_level = options->normalizeToDB;
        m_independent = options->normalizeStereoSeparately;
    }
    // Must come before showCurrentMaximum(), which scans m_range.
    if (m_document)
        m_range = m_document->document().selectionOrDocumentRange(m_document->viewData());
    buildForm();

    if (m_document) {
        const FrameNumberFormatter& formatter = m_document->document().frameNumberFormatter();
        const double secondsPerFrame = m_document->document().frameDuration();
        // The flag adds the unit; it is set for the end time only, so the unit appears once in the
        // sentence.
        const auto timeText = [&](int32_t frame, bool unit) {
            char text[80];
            formatter.format(text, int(sizeof text), 3, unit, double(frame) * secondsPerFrame);
            return QString::fromUtf8(text);
        };
        m_timeRangeLabel->setText(tr("Normalizing time range %1 to %2.")
                                      .arg(timeText(m_range.start, false), timeText(m_range.end, true)));
        showCurrentMaximum();
    }

    for (double level : targetLevels()) {
        QString text = QString::asprintf("%.1f dB", level);
        // Exact comparison works here, as both values come from the same vector.
        if (level == targetLevels().front())
            text += QLatin1Char(' ') + tr("(loudest)");
        else if (level == targetLevels().back())
            text += QLatin1Char(' ') + tr("(quietest)");
        m_newAmplitude->addItem(text, level);
    }
    // The stored level is matched with a tolerance of 0.01 dB. A level that is not on offer, such
    // as -5.0, selects entry 0, which is 0.0 dB.
    int selected = 0;
    for (int i = 0; i < m_newAmplitude->count(); ++i) {
        if (std::fabs(m_newAmplitude->itemData(i).toDouble() - m_level) < 0.01) {
            selected = i;
            break;
        }
    }
    m_newAmplitude->setCurrentIndex(selected);
    setUpIndependentBox();
    // QDialog emits accepted before exec() returns, so a caller of exec() already finds the new
    // choices. Cancelling leaves the options untouched.
    connect(this, &QDialog::accepted, this, &NormalizeDialog::storeChoices);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    restoreWindowGeometry(this);
}

NormalizeDialog::~NormalizeDialog()
{
    if (QWidget* parent = parentWidget())
        parent->setFocus(Qt::OtherFocusReason);
}

void NormalizeDialog::buildForm()
{
    setObjectName(QStringLiteral("NormalizeDialog"));
    setWindowTitle(tr("Normalize"));
    resize(409, 389);
    auto* layout = new QVBoxLayout(this);
    m_timeRangeLabel = named(new QLabel(tr("Normalizing time range"), this), "m_timeRangeLabel");
    layout->addWidget(m_timeRangeLabel);
    auto* grid = new QGridLayout;
    grid->addWidget(named(new QLabel(tr("Current Maximum:"), this), "label_2"), 0, 0);
    m_currentAmplitude = named(new QLabel(this), "m_currentAmplitudeCtrl");
    grid->addWidget(m_currentAmplitude, 0, 1);
    grid->addWidget(named(new QLabel(tr("Normalize Maximum Amplitude To:"), this), "label_3"), 1, 0);
    m_newAmplitude = named(new QComboBox(this), "m_newAmplitudeCtrl");
    grid->addWidget(m_newAmplitude, 1, 1);
    auto* line = named(new QFrame(this), "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 2, 0, 1, 2);
    m_separateChannels = named(new QCheckBox(tr("Normalize stereo channels independently"), this),
        "m_separateStereoChannelsCheckbox");
    grid->addWidget(m_separateChannels, 3, 0, 1, 2);
    layout->addLayout(grid);
    layout->addStretch();
    auto* buttons
        = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    DialogHelpButton::addToButtonBox(buttons, "ref-edit-normalize");
    layout->addWidget(buttons);
}

void NormalizeDialog::showCurrentMaximum()
{
    FileManager& store = m_document->fileManager();
    // The whole range is read here, while the dialog is being constructed, so a long range delays
    // its appearance.
    const std::vector<float> peaks = channelPeaks(store, m_range);
    if (store.getChannelCount() < 2) {
        // Converts amplitude to decibels relative to 1.0: a peak of 1.0 gives 0.0 dB and 0.5 gives
        // -6.0 dB. A silent range has no finite level.
        m_currentAmplitude->setText(QString::asprintf("%.1f dB", 20.0 * std::log10(double(peaks[0]))));
        return;
    }
    const QLocale locale = QLocale::system();
    // From two channels up, the first two are shown as left and right.
    m_currentAmplitude->setText(tr("Left: %1 dB, Right: %2 dB")
                                    .arg(locale.toString(20.0 * std::log10(double(peaks[0])), 'f', 1),
                                        locale.toString(20.0 * std::log10(double(peaks[1])), 'f', 1)));
}

void NormalizeDialog::setUpIndependentBox()
{
    const FileManager* store = m_document ? &m_document->constFileManager() : nullptr;
    const bool stereo = store && store->getChannelCount() == 2;
    bool egg = false;
    if (stereo) {
        const ChannelRoles roles = store->getChannelRoles();
        const int32_t format = store->getFileChannelFormat();
        // Channel roles decide when there are any; the file's channel format is consulted only
        // when there are none.
        egg = roles.count() > 0 ? roles.hasEgg()
                                : (format == AudioLeftEggRight || format == AudioRightEggLeft);
    }
    // The box is forced on and locked, so independent() is true after acceptance.
    // m_storeIndependent is cleared to keep this forced value from replacing the user's own
    // setting for ordinary stereo files.
    if (egg) {
        m_separateChannels->setToolTip(tr("The EGG channel is always normalized on its own."));
        m_separateChannels->setChecked(true);
        m_separateChannels->setEnabled(false);
        m_storeIndependent = false;
        return;
    }
    Options::KalventGraphOptions* options = engineOptions();
    m_separateChannels->setChecked(options && options->normalizeStereoSeparately);
    // Without exactly two channels the box shows the stored setting but cannot be changed, and it
    // is not written back either.
    m_separateChannels->setEnabled(stereo);
    m_storeIndependent = stereo;
}

void NormalizeDialog::storeChoices()
{
    Options::KalventGraphOptions* options = engineOptions();
    // The members are updated before the test for options, so the getters are right even without
    // an engine.
    m_level = m_newAmplitude->currentData().toDouble();
    m_independent = m_separateChannels->isChecked();
    if (!options)
        return;
    options->normalizeToDB = m_level;
    if (m_storeIndependent)
        options->normalizeStereoSeparately = m_independent;
}

void NormalizeDialog::done(int result)
{
    // OK, Cancel and closing the window all end here, so the geometry is saved each time, while
    // the dialog is still visible.
    saveWindowGeometry(this);
    QDialog::done(result);
}
