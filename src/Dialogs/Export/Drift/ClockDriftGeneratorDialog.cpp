/*
 * Builds the form for a clock-drift recording in code, keeps its estimates and file names current,
 * and runs the generator. The path is one-way: the widgets are read into a ClockDriftParameters by
 * currentParams(), and both updateEstimates() and generate() work from that snapshot, so what is
 * shown and what is made come from the same reading. The generation estimates and file names come
 * from ClockDriftGeneratorBase. buildForm() has to run first, because everything else uses the
 * widget pointers it fills in. Closing by any result goes through done(), which saves the folder
 * and window geometry.
 */
#include "Dialogs/Export/Drift/ClockDriftGeneratorDialog.h"

#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Dialogs/Export/Progress/FileProgressDialog.h"
#include "Dialogs/Export/Video/LenientDoubleValidator.h"
#include "Video/ClockFace/ClockDriftGenerator.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Windows/WindowUtilities.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Shared by restoreSettings() and saveSettings(); the two must use the same group, and renaming it
// loses the folder users already have stored.
const QString kSettingsGroup = QStringLiteral("ClockDriftGeneratorDialog");

// Sets up an editable number combo. Standard notation leaves out exponent input, and NoInsert
// stops Enter from adding typed values to the list of presets. The combo is the validator's parent
// and deletes it.
void installLenientValidator(QComboBox* combo, double top)
{
    auto* validator = new LenientDoubleValidator(0.0, top, 3, combo);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(numberLocale());
    combo->setValidator(validator);
    combo->setInsertPolicy(QComboBox::NoInsert);
}

// Six significant digits without trailing zeros: 5 becomes "5" and 119.88 keeps both decimals,
// with the decimal sign of numberLocale(). Presets, defaults and the frame summary all go through
// here, so they look alike.
QString numberText(double value)
{
    return numberLocale().toString(value, 'g', 6);
}

// The items carry no user data. The number is read back from the text by readComboNumber(), so a
// preset and a typed value take the same path.
void fillNumberCombo(QComboBox* combo, std::initializer_list<double> numbers)
{
    for (double number : numbers)
        combo->addItem(numberText(number));
}

// Reads the edit text, not the selected item, since the user may have typed a value. Empty,
// unparsable, zero or negative text gives the fallback, so the result is positive as long as the
// fallback is: "2.5" in a locale with a decimal point gives 2.5, while "0" gives the fallback.
double readComboNumber(const QComboBox* combo, double fallback)
{
    bool ok = false;
    const double value = parseLocaleDouble(combo->currentText().trimmed(), &ok);
    return ok && value > 0.0 ? value : fallback;
}

// Passing the group to the grid's constructor installs the grid as the group's layout, so the
// group owns it. Only the top and bottom margins are replaced; left and right stay as the style
// sets them.
QGridLayout* groupGrid(QGroupBox* group, const char* name)
{
    auto* grid = named(new QGridLayout(group), name);
    grid->setVerticalSpacing(10);
    QMargins margins = grid->contentsMargins();
    margins.setTop(12);
    margins.setBottom(10);
    grid->setContentsMargins(margins);
    return grid;
}

} // namespace

// The order matters: widgets are created, then filled, then given the stored folder, and only then
// connected. Connecting earlier would run updateEstimates() on half-filled combos; the single
// explicit call near the end covers all the initial values.
ClockDriftGeneratorDialog::ClockDriftGeneratorDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    installLenientValidator(m_duration, 1440.0);
    fillNumberCombo(m_duration, { 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 180 });
    // On an editable combo this sets the edit text and leaves the current index alone, so the
    // duration has to be read through currentText().
    m_duration->setCurrentText(numberText(5));
    // The item data is the frame height in pixels. currentParams() passes it on as the height, and
    // the displayed width is worked out from it, so a new entry needs its height here and not just
    // a caption.
    m_resolution->addItem(tr("1280 x 720 (720p)"), 720);
    m_resolution->addItem(tr("1920 x 1080 (1080p)"), 1080);
    m_resolution->addItem(tr("3840 x 2160 (4K)"), 2160);
    m_resolution->setCurrentIndex(1);
    installLenientValidator(m_frameRate, 1000.0);
    fillNumberCombo(m_frameRate, { 23.976, 24, 25, 29.97, 30, 48, 50, 59.94, 60, 100, 119.88, 120, 240 });
    m_frameRate->setCurrentText(numberText(120));
    // The item data is the codec number that currentParams() hands to the generator; the captions
    // can change freely, the numbers cannot.
    m_codec->addItem(tr("H.264 (plays everywhere)"), 0);
    m_codec->addItem(tr("H.265 (smaller files)"), 1);
    m_codec->setCurrentIndex(0);
    for (NumericEditWidget* start : { m_videoStart, m_audioStart })
        start->init(NumericUnit::Second, 3, NumericScale::Linear, 0.0, 60.0, 0.0, 0.1);
    // The labels' Resize events are watched so that eventFilter() can shorten the file names again
    // for the new width.
    m_videoFileName->installEventFilter(this);
    m_audioFileName->installEventFilter(this);
    restoreSettings();

    connect(m_duration, &QComboBox::currentTextChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_frameRate, &QComboBox::currentTextChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_resolution, &QComboBox::currentIndexChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_codec, &QComboBox::currentIndexChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_videoGroup, &QGroupBox::toggled, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_audioGroup, &QGroupBox::toggled, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(
        m_videoStart, &NumericEditWidget::valueChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(
        m_audioStart, &NumericEditWidget::valueChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_folder, &QLineEdit::textChanged, this, &ClockDriftGeneratorDialog::updateEstimates);
    connect(m_browseButton, &QPushButton::clicked, this, &ClockDriftGeneratorDialog::browseFolder);
    // OK leads to generate(), not to accept(). The dialog therefore stays open after a refusal, a
    // cancel or a failure, and generate() itself calls accept() on success.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &ClockDriftGeneratorDialog::generate);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Only the caption changes. The button keeps its accept role, so clicking it still emits
    // accepted(), and updateEstimates() still finds it as the Ok button.
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Generate"));
    DialogHelpButton::addToButtonBox(m_buttonBox, "ref-io-sample-library#clock-drift-reference");
    updateEstimates();
    restoreWindowGeometry(this);
    ensurePolished();
    // The restored height may be too small for the word-wrapped labels, whose height depends on
    // the width. Polishing first applies the style's fonts, so the minimum height is measured with
    // the real metrics; a larger restored height is kept.
    resize(width(), std::max(height(), layout()->totalMinimumHeightForWidth(width())));
}

ClockDriftGeneratorDialog::~ClockDriftGeneratorDialog() = default;

// Creates the widgets and layouts without values or connections, which the constructor adds
// afterwards. Widgets and layouts get Qt parents, so nothing has to be deleted by hand.
void ClockDriftGeneratorDialog::buildForm()
{
    setObjectName(QStringLiteral("ClockDriftGeneratorDialog"));
    setWindowTitle(tr("Generate Clock Drift Reference"));
    resize(560, 700);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    auto* intro
        = named(new QLabel(tr("A reference recording for measuring clock drift between devices that record "
                              "the same event. Each second has its own audio pitch, and the clock face shows "
                              "the exact frame."),
                    this),
            "m_introLabel");
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* durationLayout = named(new QGridLayout, "durationLayout");
    durationLayout->addWidget(named(new QLabel(tr("Duration:"), this), "m_durationLabel"), 0, 0);
    m_duration = named(new QComboBox(this), "m_duration");
    m_duration->setEditable(true);
    m_duration->setToolTip(tr("Length of the recording. Pick a value or type one; fractions are allowed."));
    durationLayout->addWidget(m_duration, 0, 1);
    durationLayout->addWidget(named(new QLabel(tr("minutes"), this), "m_durationUnit"), 0, 2);
    durationLayout->setColumnStretch(3, 1);
    layout->addLayout(durationLayout);

    m_videoGroup = named(new QGroupBox(tr("Video"), this), "m_videoGroup");
    m_videoGroup->setCheckable(true);
    m_videoGroup->setChecked(true);
    m_videoGroup->setToolTip(tr("Uncheck to generate only the click track."));
    QGridLayout* video = groupGrid(m_videoGroup, "videoLayout");
    video->addWidget(named(new QLabel(tr("Resolution:"), m_videoGroup), "m_resolutionLabel"), 0, 0);
    m_resolution = named(new QComboBox(m_videoGroup), "m_resolution");
    m_resolution->setToolTip(tr("Frame size; the layout scales with the height."));
    video->addWidget(m_resolution, 0, 1, 1, 2);
    video->addWidget(named(new QLabel(tr("Frame Rate:"), m_videoGroup), "m_frameRateLabel"), 1, 0);
    m_frameRate = named(new QComboBox(m_videoGroup), "m_frameRate");
    m_frameRate->setEditable(true);
    m_frameRate->setToolTip(
        tr("Frames per second; the dial has one tick per frame. Match the camera you measure. "
           "The broadcast rates are in the list."));
    video->addWidget(m_frameRate, 1, 1);
    video->addWidget(named(new QLabel(tr("fps"), m_videoGroup), "m_frameRateUnit"), 1, 2);
    video->addWidget(named(new QLabel(tr("Codec:"), m_videoGroup), "m_codecLabel"), 2, 0);
    m_codec = named(new QComboBox(m_videoGroup), "m_codec");
    m_codec->setToolTip(tr("H.264 plays everywhere. H.265 files are about half the size but need the HEVC "
                           "extensions on Windows; without an H.265 encoder, H.264 is used."));
    video->addWidget(m_codec, 2, 1, 1, 2);
    video->addWidget(named(new QLabel(tr("Starts at:"), m_videoGroup), "m_videoStartLabel"), 3, 0);
    m_videoStart = named(new NumericEditWidget(m_videoGroup), "m_videoStart");
    m_videoStart->setToolTip(
        tr("Where frame 0 starts in the clip; a still card fills the time before it. A/V offset "
           "= audio start minus video start."));
    video->addWidget(m_videoStart, 3, 1, 1, 2);
    layout->addWidget(m_videoGroup);

    m_audioGroup = named(new QGroupBox(tr("Audio"), this), "m_audioGroup");
    m_audioGroup->setCheckable(true);
    m_audioGroup->setChecked(true);
    m_audioGroup->setToolTip(tr("Uncheck for a silent clip."));
    QGridLayout* audio = groupGrid(m_audioGroup, "audioLayout");
    m_audioFormatLabel = named(new QLabel(m_audioGroup), "m_audioFormatLabel");
    m_audioFormatLabel->setWordWrap(true);
    audio->addWidget(m_audioFormatLabel, 0, 0, 1, 3);
    audio->addWidget(named(new QLabel(tr("Starts at:"), m_audioGroup), "m_audioStartLabel"), 1, 0);
    m_audioStart = named(new NumericEditWidget(m_audioGroup), "m_audioStart");
    m_audioStart->setToolTip(
        tr("Where the second-0 marker starts in the track; silence fills the time before it. "
           "A/V offset = audio start minus video start."));
    audio->addWidget(m_audioStart, 1, 1);
    audio->setColumnStretch(2, 1);
    layout->addWidget(m_audioGroup);

    auto* outputGroup = named(new QGroupBox(tr("Output"), this), "m_outputGroup");
    QGridLayout* output = groupGrid(outputGroup, "outputLayout");
    output->addWidget(named(new QLabel(tr("Folder:"), outputGroup), "m_folderLabel"), 0, 0);
    m_folder = named(new QLineEdit(outputGroup), "m_folder");
    output->addWidget(m_folder, 0, 1);
    m_browseButton = named(new QPushButton(tr("Browse…"), outputGroup), "m_browseButton");
    output->addWidget(m_browseButton, 0, 2);
    // The Ignored horizontal policy takes the text's width out of the layout, so a long file name
    // cannot widen the dialog. The label gets the width that is left, and setElidedText() fits the
    // name into it.
    const auto nameLabel = [outputGroup](const char* name) {
        auto* label = named(new QLabel(outputGroup), name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return label;
    };
    m_videoFileNameLabel = named(new QLabel(tr("Video File:"), outputGroup), "m_videoFileNameLabel");
    output->addWidget(m_videoFileNameLabel, 1, 0);
    m_videoFileName = nameLabel("m_videoFileName");
    output->addWidget(m_videoFileName, 1, 1, 1, 2);
    m_audioFileNameLabel = named(new QLabel(tr("Audio File:"), outputGroup), "m_audioFileNameLabel");
    output->addWidget(m_audioFileNameLabel, 2, 0);
    m_audioFileName = nameLabel("m_audioFileName");
    output->addWidget(m_audioFileName, 2, 1, 1, 2);
    layout->addWidget(outputGroup);

    auto* estimateGroup = named(new QGroupBox(tr("Estimate"), this), "m_estimateGroup");
    QGridLayout* estimate = groupGrid(estimateGroup, "estimateLayout");
    // Adds a caption and an empty value label in one row and returns the value label, which
    // updateEstimates() fills later.
    const auto estimateRow
        = [&](int row, const QString& caption, const char* captionName, const char* valueName) {
              estimate->addWidget(named(new QLabel(caption, estimateGroup), captionName), row, 0);
              auto* value = named(new QLabel(estimateGroup), valueName);
              estimate->addWidget(value, row, 1);
              return value;
          };
    m_frames = estimateRow(0, tr("Frames:"), "m_framesCaption", "m_frames");
    m_fileSize = estimateRow(1, tr("File Size:"), "m_fileSizeCaption", "m_fileSize");
    m_generationTime = estimateRow(2, tr("Generation Time:"), "m_generationTimeCaption", "m_generationTime");
    m_estimateNote = named(new QLabel(estimateGroup), "m_estimateNote");
    m_estimateNote->setWordWrap(true);
    estimate->addWidget(m_estimateNote, 3, 0, 1, 2);
    layout->addWidget(estimateGroup);
    layout->addStretch();

    m_buttonBox
        = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "m_buttonBox");
    layout->addWidget(m_buttonBox);

    // Each call links one pair, and the second widget of a call is the first of the next, which
    // makes one unbroken chain. A new field has to be inserted by splitting the pair around it.
    setTabOrder(m_duration, m_videoGroup);
    setTabOrder(m_videoGroup, m_resolution);
    setTabOrder(m_resolution, m_frameRate);
    setTabOrder(m_frameRate, m_codec);
    setTabOrder(m_codec, m_videoStart);
    setTabOrder(m_videoStart, m_audioGroup);
    setTabOrder(m_audioGroup, m_audioStart);
    setTabOrder(m_audioStart, m_folder);
    setTabOrder(m_folder, m_browseButton);
}

// Takes a fresh snapshot of the form at each call. Values in an unchecked group are still filled
// in; users of the result must look at videoEnabled and audioEnabled.
ClockDriftParameters ClockDriftGeneratorDialog::currentParams() const
{
    ClockDriftParameters p;
    // The form is in minutes, the generator in hours: 180 minutes become 3.0. Unreadable text
    // counts as the 5 minutes the constructor preselects; the frame rate likewise falls back to
    // its preselected 120.
    p.durationHours = readComboNumber(m_duration, 5.0) / 60.0;
    p.height = m_resolution->currentData().toInt();
    p.framesPerSecond = readComboNumber(m_frameRate, 120.0);
    p.codec = m_codec->currentData().toInt();
    // The lower bound keeps the count at one thread or more whatever Qt reports for the machine.
    p.threadCount = std::max(1, QThread::idealThreadCount());
    p.videoEnabled = m_videoGroup->isChecked();
    p.audioEnabled = m_audioGroup->isChecked();
    p.videoStartSeconds = m_videoStart->spinBox()->value();
    p.audioStartSeconds = m_audioStart->spinBox()->value();
    return p;
}

// Changes unit at 90 seconds and at 90 minutes, so small counts of a larger unit keep a useful
// decimal: 89 gives "89 s", 90 gives "1.5 min" and 5400 gives "1.5 h".
QString ClockDriftGeneratorDialog::formatDurationEstimate(double seconds)
{
    if (seconds < 90.0)
        return tr("%1 s").arg(qint64(std::round(seconds)));
    if (seconds < 5400.0)
        return tr("%1 min").arg(seconds / 60.0, 0, 'f', 1);
    return tr("%1 h").arg(seconds / 3600.0, 0, 'f', 1);
}

void ClockDriftGeneratorDialog::restoreSettings()
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    QString folder = settings.value(QStringLiteral("outputFolder")).toString();
    // A stored folder that has since been removed, or a first run without one, falls back to the
    // user's Movies folder.
    if (folder.isEmpty() || !QFile::exists(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    m_folder->setText(QDir::toNativeSeparators(folder));
}

void ClockDriftGeneratorDialog::saveSettings()
{
    QSettings settings;
    settings.beginGroup(kSettingsGroup);
    settings.setValue(QStringLiteral("outputFolder"), m_folder->text());
}

// The one place that refreshes everything derived from the form: estimates, notes, file names and
// the Generate button. Every input change ends up here, so a new field that affects the result
// needs its own connection in the constructor.
void ClockDriftGeneratorDialog::updateEstimates()
{
    const ClockDriftParameters p = currentParams();
    if (p.videoEnabled) {
        QString frames = QStringLiteral("%1  (%2 x %3 @ %4 fps)")
                             .arg(ClockDriftGeneratorBase::totalFrames(p))
                             .arg(p.height * 16 / 9)
                             .arg(p.height)
                             .arg(numberText(p.framesPerSecond));
        const int32_t leadIn = ClockDriftGeneratorBase::leadInFrames(p);
        if (leadIn >= 1)
            frames += QStringLiteral("  ") + tr("+ %1 lead-in").arg(leadIn);
        m_frames->setText(frames);
    } else {
        m_frames->setText(QStringLiteral("-"));
    }
    const double bytes = double(ClockDriftGeneratorBase::estimatedFileSize(p));
    // Units are binary: from 1073741824 bytes up the size is shown in GB with one decimal, below
    // that in whole MB. 1610612736 bytes give "1.5 GB", 524288000 give "500 MB".
    m_fileSize->setText(bytes / 1073741824.0 >= 1.0 ? tr("%1 GB").arg(bytes / 1073741824.0, 0, 'f', 1)
                                                    : tr("%1 MB").arg(bytes / 1048576.0, 0, 'f', 0));
    m_generationTime->setText(formatDurationEstimate(ClockDriftGeneratorBase::estimatedGenerationTime(p)));
    m_estimateNote->setText(
        tr("Rough estimates for a reference machine. The file is usually smaller than estimated."));
    m_audioFormatLabel->setText(p.videoEnabled
            ? tr("The click track is saved as a 48 kHz float mono .wav, with a lossless copy in the clip.")
            : tr("The click track is saved as a 48 kHz float mono .wav."));

    // The full names are kept in members because the labels may hold shortened text, from which a
    // later resize could not recover the original. An empty name means that output is off and
    // hides its row.
    m_videoFileNameText = p.videoEnabled ? ClockDriftGeneratorBase::videoFileName(p) : QString();
    m_videoFileNameLabel->setVisible(!m_videoFileNameText.isEmpty());
    m_videoFileName->setVisible(!m_videoFileNameText.isEmpty());
    setElidedText(m_videoFileName, m_videoFileNameText);
    m_audioFileNameText = p.audioEnabled ? ClockDriftGeneratorBase::clickTrackFileName(p) : QString();
    m_audioFileNameLabel->setVisible(!m_audioFileNameText.isEmpty());
    m_audioFileName->setVisible(!m_audioFileNameText.isEmpty());
    setElidedText(m_audioFileName, m_audioFileNameText);

    // Generating needs a folder that is not blank and at least one of the two outputs.
    m_buttonBox->button(QDialogButtonBox::Ok)
        ->setEnabled(!m_folder->text().trimmed().isEmpty() && (p.videoEnabled || p.audioEnabled));
}

// Cuts the middle out of a name that is too wide, so its beginning and its extension stay
// readable, and puts the full name in the tooltip. Empty text clears both.
void ClockDriftGeneratorDialog::setElidedText(QLabel* label, const QString& text)
{
    const QString shown
        = text.isEmpty() ? QString() : label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width());
    if (label->text() != shown)
        label->setText(shown);
    label->setToolTip(text);
}

// Works from the stored full names, so widening the dialog brings hidden characters back. The
// event is passed on to the base class, not swallowed, so the label still handles its own resize.
bool ClockDriftGeneratorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_videoFileName)
            setElidedText(m_videoFileName, m_videoFileNameText);
        else if (watched == m_audioFileName)
            setElidedText(m_audioFileName, m_audioFileNameText);
    }
    return QDialog::eventFilter(watched, event);
}

void ClockDriftGeneratorDialog::browseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Output folder"), m_folder->text(), QFileDialog::ShowDirsOnly);
    // An empty result means the user cancelled, and the old folder stays. Setting the text emits
    // textChanged, which runs updateEstimates().
    if (!folder.isEmpty())
        m_folder->setText(QDir::toNativeSeparators(folder));
}

// Runs the whole job from one snapshot of the form and closes the dialog only on success. Each
// other way out returns to the open form with its values intact, so the user can change them and
// try again.
void ClockDriftGeneratorDialog::generate()
{
    const ClockDriftParameters p = currentParams();
    const double estimate = ClockDriftGeneratorBase::estimatedGenerationTime(p);
    // Estimates above 900 seconds, a quarter of an hour, need a confirmation first; 1200 asks with
    // "20.0 min".
    if (estimate > 900.0) {
        const auto answer = QMessageBox::question(this, windowTitle(),
            tr("Generating this file is estimated to take about %1, and cannot be paused.")
                    .arg(formatDurationEstimate(estimate))
                + QStringLiteral("\n\n") + tr("Start it now?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        if (answer != QMessageBox::Yes)
            return;
    }
    registerClockDriftGeneratorCreator();
    std::unique_ptr<ClockDriftGeneratorBase> generator(createClockDriftGenerator());
    // A null generator and one of another type both end up as null here and get the same message.
    // The pointer is borrowed; the unique_ptr keeps ownership, so it must outlive the generate()
    // call.
    auto* clockDrift = dynamic_cast<ClockDriftGenerator*>(generator.get());
    if (!clockDrift) {
        QMessageBox::warning(this, windowTitle(), tr("The video generator is not available in this build."));
        return;
    }
    // The field shows native separators, while Qt paths use forward slashes. mkpath() then creates
    // missing parent folders too, so a typed folder need not exist yet.
    const QString folder = QDir::fromNativeSeparators(m_folder->text().trimmed());
    QDir().mkpath(folder);
    auto progress = std::make_unique<FileProgressDialog>(FileProgressDialog::GenerateVideo, this, true);
    const bool done = clockDrift->generate(p, folder, progress.get());
    if (done) {
        // The progress dialog is destroyed before accept(), so it is gone when its parent closes.
        // The path is stored before accept() as well, so generatedFilePath() is ready once the
        // caller sees Accepted.
        progress.reset();
        m_generatedFilePath = generator->outputPath;
        accept();
        return;
    }
    // Has to be read before the progress dialog is destroyed. It separates a cancel, which returns
    // to the form quietly, from a failure, which is reported.
    const bool cancelled = progress->isCancelled();
    if (cancelled)
        progress->close();
    progress.reset();
    if (!cancelled)
        QMessageBox::warning(
            this, windowTitle(), tr("The file could not be generated. See the log file for details."));
}

// accept() and reject() both arrive here, so the folder and geometry are remembered after Cancel
// too. They are saved before the base class hides the window.
void ClockDriftGeneratorDialog::done(int result)
{
    saveSettings();
    saveWindowGeometry(this);
    QDialog::done(result);
}
