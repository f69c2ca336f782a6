/*
 * Builds a small form around a read-only path field that only the file chooser fills. The engine's
 * option set seeds the two choices when the form is built and gets them back when the dialog is
 * accepted, so cancelling changes nothing there. The path field drives the Save button, and the
 * caller reads the path through fileName after acceptance.
 */
#include "Dialogs/Export/Midi/ExportMidiFileDialog.h"

#include "Dialogs/Export/Base/ExportFileNamesController.h"
#include "Dialogs/Export/Base/NamedWidget.h"
#include "Dialogs/Export/Help/DialogHelpButton.h"
#include "Engine/Facade/AppEngine.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Points into the engine's own option set, so a write through it changes the engine's options
// directly. It is null while no engine exists, and callers have to check for that.
Options::KalventGraphOptions* engineOptions()
{
    AppEngine* engine = AppEngine::current();
    return engine ? &engine->getOptions() : nullptr;
}

} // namespace

ExportMidiFileDialog::ExportMidiFileDialog(QWidget* parent)
    : QDialog(parent)
{
    Options::KalventGraphOptions* options = engineOptions();
    if (options)
        m_mode = options->midiExport;
    setObjectName(QStringLiteral("ExportMidiFileDialog"));
    setWindowTitle(tr("Export MIDI File"));
    resize(479, 129);
    auto* layout = named(new QVBoxLayout(this), "verticalLayout");
    auto* grid = named(new QGridLayout, "gridLayout");
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    grid->addWidget(named(new QLabel(tr("File Name:"), this), "label"), 0, 0);
    m_fileNameEdit = named(new QLineEdit(this), "fileNameEdit");
    m_fileNameEdit->setReadOnly(true);
    grid->addWidget(m_fileNameEdit, 0, 1);
    m_browse = named(new QToolButton(this), "fileNameBrowse");
    m_browse->setText(QStringLiteral("…"));
    grid->addWidget(m_browse, 0, 2);
    grid->addWidget(named(new QLabel(tr("MIDI Export:"), this), "label_2"), 1, 0);
    m_options = named(new QComboBox(this), "m_optionsList");
    m_options->addItems({ tr("Only fundamental pitch"), tr("Fundamental and overtones") });
    grid->addWidget(m_options, 1, 1);
    grid->addItem(new QSpacerItem(68, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 2, 0);
    m_roundToPianoNotes
        = named(new QCheckBox(tr("Adjust pitch to nearest piano note"), this), "m_roundToPianoNotesButton");
    grid->addWidget(m_roundToPianoNotes, 2, 1);
    layout->addLayout(grid);
    m_buttonBox
        = named(new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this), "buttonBox");
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    DialogHelpButton::addToButtonBox(m_buttonBox, "ref-io-slider-layouts#export-midi");

    connect(m_browse, &QToolButton::clicked, this, &ExportMidiFileDialog::onBrowse);
    connect(m_fileNameEdit, &QLineEdit::textChanged, this, &ExportMidiFileDialog::updateSaveButton);
    // The field starts empty and has sent no textChanged yet, so this call is what disables Save
    // at first.
    updateSaveButton();
    // The zero timer fires from the event loop, after the constructor has returned, so the chooser
    // opens by itself without blocking construction.
    QTimer::singleShot(0, this, &ExportMidiFileDialog::onBrowse);

    // Gives the read-only field the window's background in all three colour groups, so it does not
    // look editable.
    QPalette palette = m_fileNameEdit->palette();
    for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    m_fileNameEdit->setPalette(palette);
    // Only a stored 1 selects the overtones entry; any other value falls back to the first one.
    m_options->setCurrentIndex(m_mode == 1 ? 1 : 0);
    m_roundToPianoNotes->setChecked(options && options->midiExportRoundToPianoNotes);
    connect(this, &QDialog::accepted, this, &ExportMidiFileDialog::storeOptions);
    adjustSize();
}

QString ExportMidiFileDialog::fileName() const
{
    return QDir::fromNativeSeparators(m_fileNameEdit->text());
}

// Starts from the path already chosen, or else from the default recording folder; without an
// engine the start stays empty.
void ExportMidiFileDialog::onBrowse()
{
    QString start = m_fileNameEdit->text();
    if (start.isEmpty()) {
        if (Options::KalventGraphOptions* options = engineOptions())
            start = QString::fromStdString(options->defaultRecordingFolder);
    }
    const QString chosen = ExportFileNamesController::getSaveFileName(
        this, tr("Save"), start, tr("MIDI Files (*.mid);;All Files (*.*)"), nullptr, {});
    // A cancelled chooser returns an empty string, and the earlier choice is then kept.
    if (!chosen.isEmpty())
        m_fileNameEdit->setText(QString(chosen).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void ExportMidiFileDialog::updateSaveButton()
{
    m_buttonBox->button(QDialogButtonBox::Save)->setEnabled(!m_fileNameEdit->text().isEmpty());
}

void ExportMidiFileDialog::storeOptions()
{
    Options::KalventGraphOptions* options = engineOptions();
    if (!options)
        return;
    // The combo index itself is stored, so the order of the two items must keep matching the test
    // for 1 in the constructor.
    options->setMidiExport(unsigned(m_options->currentIndex()));
    options->midiExportRoundToPianoNotes = m_roundToPianoNotes->isChecked();
}
