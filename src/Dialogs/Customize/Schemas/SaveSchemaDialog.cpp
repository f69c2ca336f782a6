/*
 * Builds the dialog that asks for an entry's name, texts and save action, and exports the entry on
 * request. The constructor creates all widgets first, lets initDialog set their starting state,
 * then hides what the caller did not offer and connects the signals last. Save only closes the
 * dialog; the answers stay in the widgets and in m_saveAction, where the caller reads them after
 * exec(). Export works at once while the dialog stays open: it wraps the entry in a
 * SaveNamedSchema, has a Profile turn it into XML and writes that text to the chosen file.
 */
#include "Dialogs/Customize/Schemas/SaveSchemaDialog.h"

#include "Core/Files/Paths.h"
#include "Core/Files/Processes.h"
#include "Core/Files/TextFiles.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Dialogs/Customize/Schemas/SaveNamedSchema.h"
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"
#include "Engine/Facade/AppEngine.h"
#include "Profiles/Profile.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// The QSettings key that carries the last export directory from one export to the next.
const char* const kLastDirKey = "SaveSchemaDialog-lastDir";

// Lends the form's texts the translation context "SaveSchemaDialogForm"; the class's own tr()
// looks under "SaveSchemaDialog", so the two are not interchangeable.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SaveSchemaDialogForm)
};

// The option "showExportedFilesInExplorer" of the running program; off without an engine.
bool showExportedFiles()
{
    // The options are read only when the engine also has an implementation.
    AppEngine* engine = AppEngine::current();
    return engine && engine->implementation() && engine->getOptions().showExportedFilesInExplorer;
}

} // namespace

// The schemaList and exportSchema pointers are kept and used by a later export, so what they point
// to must outlive the dialog. The categories and titleText are read here and not kept.
SaveSchemaDialog::SaveSchemaDialog(const std::string& name, const std::string& description,
    const std::string& category, bool offerOverwrite, bool allowRename, bool showDetails,
    bool offerVowelChartDefault, QWidget* parent, const SchemaManagerBase* schemaList,
    const ExportTarget* exportSchema, const std::vector<std::string>* categories, const QString* titleText)
    : QDialog(parent)
    , m_offerOverwrite(offerOverwrite)
    , m_offerVowelChartDefault(offerVowelChartDefault)
    , m_allowRename(allowRename)
    , m_schemaList(schemaList)
    , m_exportSchema(exportSchema)
{
    buildForm();
    if (titleText)
        m_titleLabel->setText(*titleText);
    else
        m_titleLabel->hide();

    // Needs the widgets from buildForm, and runs before the signals are connected, so it has to
    // set m_saveAction itself.
    initDialog();

    m_schemaName->setText(QString::fromStdString(name));
    m_schemaName->selectAll();

    if (showDetails) {
        m_schemaDescription->setText(QString::fromStdString(description));
        if (categories) {
            for (const std::string& entry : *categories)
                m_category->addItem(QString::fromStdString(entry));
        }
        const QString wanted = QString::fromStdString(category);
        // The match is exact and case-sensitive. With the list "bass", "Tenor" and the category
        // "Bass" nothing is found, so "Bass" is appended as row 2 and selected; an entry's own
        // category is thus offered even when the list lacks it.
        int row = m_category->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row < 0) {
            m_category->addItem(wanted);
            row = m_category->count() - 1;
        }
        m_category->setCurrentIndex(row);
    } else {
        // The widgets are hidden but still exist, so description() and category() can be called in
        // this case too and answer with empty text.
        m_descriptionLabel->hide();
        m_schemaDescription->hide();
        m_categoryLabel->hide();
        m_category->hide();
    }

    if (!m_exportSchema)
        m_exportToFileButton->hide();

    // The hidden rows leave the layout only once it is activated again.
    layout()->activate();
    // Shrinks the 436 by 336 start size from buildForm to what the rows still showing need.
    resize(minimumSizeHint());

    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &SaveSchemaDialog::onSave);
    // The clicked signal comes from the user's action and not from setChecked, so code that checks
    // one of these buttons must also set m_saveAction.
    connect(m_copyAction, &QRadioButton::clicked, this, [this] { m_saveAction = Copy; });
    connect(m_renameAction, &QRadioButton::clicked, this, [this] { m_saveAction = Rename; });
    connect(m_exportToFileButton, &QPushButton::clicked, this, &SaveSchemaDialog::exportToFile);
}

SaveSchemaDialog::~SaveSchemaDialog() = default;

// Creates every widget whatever the options are; the constructor and initDialog hide some later,
// so the accessors never meet a null pointer. The widgets have the dialog, or a panel inside it,
// as parent, and Qt deletes them with it.
void SaveSchemaDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveSchemaDialogForm"));
    setWindowTitle(Texts::tr("Save Profile"));
    resize(436, 336);

    auto* layout = new QVBoxLayout(this);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    m_titleLabel->setWordWrap(true);
    layout->addWidget(m_titleLabel);

    auto* form = new QFormLayout();
    auto* nameLabel = new QLabel(Texts::tr("Name:"), this);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    m_schemaName = new QLineEdit(this);
    m_schemaName->setObjectName(QStringLiteral("m_schemaName"));
    m_schemaName->setMinimumWidth(325);
    m_schemaName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    form->addRow(nameLabel, m_schemaName);
    m_descriptionLabel = new QLabel(Texts::tr("Description:"), this);
    m_descriptionLabel->setObjectName(QStringLiteral("m_descriptionLabel"));
    m_schemaDescription = new QLineEdit(this);
    m_schemaDescription->setObjectName(QStringLiteral("m_schemaDescription"));
    form->addRow(m_descriptionLabel, m_schemaDescription);
    m_categoryLabel = new QLabel(Texts::tr("Category:"), this);
    m_categoryLabel->setObjectName(QStringLiteral("m_categoryLabel"));
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("m_category"));
    // Editable, so a new category can be typed; category() therefore reads the current text and
    // not a row.
    m_category->setEditable(true);
    form->addRow(m_categoryLabel, m_category);
    layout->addLayout(form);

    // Both check boxes sit in one panel, so that hiding the panel takes away their space as well.
    m_overwritePanel = new QWidget(this);
    m_overwritePanel->setObjectName(QStringLiteral("overwritePanel"));
    auto* panelLayout = new QVBoxLayout(m_overwritePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_overwriteExistingControl = new QCheckBox(Texts::tr("Overwrite existing"), m_overwritePanel);
    m_overwriteExistingControl->setObjectName(QStringLiteral("m_overwriteExistingControl"));
    m_setAsDefaultVowelChartProfile = new QCheckBox(Texts::tr("Set as new Vowel Chart Profile"), m_overwritePanel);
    m_setAsDefaultVowelChartProfile->setObjectName(QStringLiteral("m_setAsDefaultVowelChartProfile"));
    m_setAsDefaultVowelChartProfile->setChecked(false);
    panelLayout->addWidget(m_overwriteExistingControl);
    panelLayout->addWidget(m_setAsDefaultVowelChartProfile);
    panelLayout->addStretch();
    layout->addWidget(m_overwritePanel);

    m_groupBox = new QGroupBox(Texts::tr("Save Action"), this);
    m_groupBox->setObjectName(QStringLiteral("m_groupBox"));
    auto* groupLayout = new QHBoxLayout(m_groupBox);
    m_renameAction = new QRadioButton(Texts::tr("Rename"), m_groupBox);
    m_renameAction->setObjectName(QStringLiteral("m_renameAction"));
    m_copyAction = new QRadioButton(Texts::tr("Copy"), m_groupBox);
    m_copyAction->setObjectName(QStringLiteral("m_copyAction"));
    groupLayout->addWidget(m_renameAction);
    groupLayout->addWidget(m_copyAction);
    groupLayout->addStretch();
    layout->addWidget(m_groupBox);

    auto* exportRow = new QHBoxLayout();
    exportRow->addStretch();
    m_exportToFileButton = new QPushButton(Texts::tr("Export to File"), this);
    m_exportToFileButton->setObjectName(QStringLiteral("m_exportToFileButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise; switched off here, so that
    // Enter cannot start an export.
    m_exportToFileButton->setAutoDefault(false);
    exportRow->addWidget(m_exportToFileButton);
    layout->addLayout(exportRow);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);

    // Each call puts its second widget behind its first, so the calls form one chain and their
    // order matters.
    setTabOrder(m_schemaName, m_schemaDescription);
    setTabOrder(m_schemaDescription, m_category);
    setTabOrder(m_category, m_overwriteExistingControl);
    setTabOrder(m_overwriteExistingControl, m_renameAction);
    setTabOrder(m_renameAction, m_copyAction);
}

// Sets the starting state from the three offer flags: Rename is chosen unless renaming is not
// allowed, and controls that are not offered are hidden with a value that gives the caller a
// sensible answer.
void SaveSchemaDialog::initDialog()
{
    m_renameAction->setChecked(true);
    m_saveAction = Rename;
    m_schemaName->setFocus();
    if (!m_offerVowelChartDefault)
        m_setAsDefaultVowelChartProfile->hide();
    // Either offer shows the panel and starts with overwriting checked. With neither, the box is
    // cleared, so overwriteExisting() answers false although nobody saw the question.
    if (m_offerOverwrite || m_offerVowelChartDefault) {
        m_overwriteExistingControl->setChecked(true);
    } else {
        m_overwritePanel->hide();
        m_overwriteExistingControl->hide();
        m_overwriteExistingControl->setEnabled(false);
        m_overwriteExistingControl->setChecked(false);
    }
    // With no choice to make, Copy is both checked and stored: onSave looks at the buttons, while
    // the caller reads m_saveAction.
    if (!m_allowRename) {
        m_copyAction->setChecked(true);
        m_groupBox->hide();
        m_saveAction = Copy;
        adjustSize();
    }
    // Changing the flags hides a window that is already showing, so this belongs before exec().
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void SaveSchemaDialog::setRenaming(bool creating)
{
    setWindowTitle(creating ? tr("Create New Profile") : tr("Rename / Copy Profile"));
}

std::string SaveSchemaDialog::name() const
{
    return m_schemaName->text().toStdString();
}

std::string SaveSchemaDialog::description() const
{
    return m_schemaDescription->text().toStdString();
}

std::string SaveSchemaDialog::category() const
{
    return m_category->currentText().toStdString();
}

bool SaveSchemaDialog::overwriteExisting() const
{
    return m_overwriteExistingControl->isChecked();
}

// The box starts unchecked and is hidden when not offered, so the answer is then false.
bool SaveSchemaDialog::setAsDefaultVowelChart() const
{
    return m_setAsDefaultVowelChartProfile->isChecked();
}

const QString& SaveSchemaDialog::settingsProfileExtension()
{
    static const QString extension = QStringLiteral(".tqxp");
    return extension;
}

QString SaveSchemaDialog::settingsProfileFileFilter()
{
    return tr("%1 Settings (*.tqxp);;All Files (*.*)").arg(QStringLiteral("Tonaspect Video"));
}

// Only the save action is checked here; the name goes to the caller as typed, even when it is
// empty. Without an action the dialog stays open.
void SaveSchemaDialog::onSave()
{
    if (!m_renameAction->isChecked() && !m_copyAction->isChecked()) {
        QMessageBox::warning(this, tr("Save Profile"),
            tr("Please select a Save Action before trying to save the new profile."), QMessageBox::Ok);
        return;
    }
    accept();
}

// Writes the entry under the name now typed in the dialog, without closing it. A cancelled file
// choice changes nothing, and an NMException from any step after it ends in a message box.
void SaveSchemaDialog::exportToFile()
{
    if (!m_exportSchema)
        return;
    QSettings settings;
    const QString lastDir = settings.value(QLatin1String(kLastDirKey)).toString();
    // With "/a/b" remembered and the name "Alto" the chooser starts at "/a/b/Alto"; on the first
    // export it gets just "Alto".
    const QString proposed = lastDir.isEmpty() ? m_schemaName->text() : IO::withTrailingSlash(lastDir) + m_schemaName->text();
    const QString path = SchemaExportFileChooser::ask(this, tr("Export File"), proposed, settingsProfileFileFilter());
    if (path.isEmpty())
        return;
    try {
        // Comes before the writing, so that the file carries the description and category as
        // typed.
        if (m_exportSchema->setTexts)
            m_exportSchema->setTexts(description(), category());
        // Stored before the file is written, so the directory is remembered even when the writing
        // fails.
        settings.setValue(QLatin1String(kLastDirKey), QFileInfo(path).absolutePath());

        // The profile gets a pointer to the wrapper, so the wrapper is declared first and is
        // destroyed after the profile.
        SaveNamedSchema wrapper(m_schemaList, name(), m_exportSchema->writeSchema);
        Profile profile;
        profile.addElement(&wrapper);
        profile.saveObjectsToProfile(true, false);
        std::string text;
        profile.saveToXMLString(text, true);
        IO::writeUtf8File(path.toStdString().c_str(), text);

        if (showExportedFiles())
            IO::revealInFinder(path);
        logMessageQString(tr("The profile was written to the file\n\"%1\".").arg(path));
    } catch (const NMException& error) {
        QMessageBox::warning(this, QCoreApplication::translate("QObject", "Save Profile"),
            QString::fromStdString(error.message), QMessageBox::Ok);
    }
}
