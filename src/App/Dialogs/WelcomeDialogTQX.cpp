/*
 * Offers two window layouts as a pair of picture buttons and applies the chosen one at the click.
 * Each button's slot passes a fixed layout name to applyLayout, which looks it up among the
 * settings schemas and hands the result to the caller's function or, without one, to the
 * application object. The OK button takes no part in this and just accepts the dialog.
 */
#include "App/Dialogs/WelcomeDialogTQX.h"

#include "App/Application/AppVersion.h"
#include "App/Application/CKalventGraphApp.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* layoutButton(QWidget* parent, const char* objectName, const char* icon, bool checked)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCheckable(true);
    // Buttons with the same parent then act like radio buttons: checking one unchecks the other.
    // Both must therefore stay children of the dialog.
    button->setAutoExclusive(true);
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(427, 240));
    button->setStyleSheet(QStringLiteral("padding: 20px;"));
    button->setText(QStringLiteral("…"));
    // Setting the state in code does not emit clicked, so the preselected button shows a choice
    // without applying a layout.
    button->setChecked(checked);
    return button;
}

QLabel* label(QWidget* parent, const char* objectName, const QString& text)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(objectName));
    return result;
}

} // namespace

WelcomeDialogTQX::WelcomeDialogTQX(QWidget* parent, SettingsSchemaManager* schemas, ApplySchema apply)
    : QDialog(parent)
    , m_schemas(schemas ? schemas : SettingsSchema::publishedManager())
    , m_apply(std::move(apply))
    , m_modernLayoutButton(layoutButton(this, "m_modernLayoutButton", ":/res/modern_layout@2x.png", true))
    , m_classicLayoutButton(layoutButton(this, "m_classicLayoutButton", ":/res/classic_layout@2x.png", false))
{
    setObjectName(QStringLiteral("WelcomeDialogTQX"));
    setWindowTitle(QStringLiteral(TSV_APP_NAME));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowOpacity(0.95);

    // The name goes in after the translation, so translated texts must keep the word APPNAME as it
    // is.
    QLabel* title = label(this, "m_appTitle",
        tr("Welcome to <b>APPNAME</b>").replace(QLatin1String("APPNAME"), QStringLiteral(TSV_APP_NAME)));
    QFont font = title->font();
    font.setPointSize(14);
    font.setBold(false);
    title->setFont(font);
    QLabel* top = label(this, "m_topLabel",
        tr("Choose a window layout. You can change it later under <b>Help > Select Window Layout</b>."));
    QLabel* logText = label(this, "label_2",
        tr("<b>Log Layout</b><br/>• Logarithmic Frequency Scale<br/>• Spectrogram and Spectrum have same "
           "orientation<br/>• Show musical staff, piano, and fundamental pitch line"));
    QLabel* linText = label(this, "label_3",
        tr("<b>Lin Layout</b><br/>• Linear Frequency Scale<br/>• Spectrogram and Spectrum have different "
           "orientations<br/>• Hide staff, piano, and fundamental pitch"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_modernLayoutButton, 0, 0);
    grid->addItem(new QSpacerItem(13, 88, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    grid->addWidget(m_classicLayoutButton, 0, 2);
    grid->addWidget(logText, 1, 0);
    grid->addWidget(linText, 1, 2);
    auto* inner = new QVBoxLayout;
    inner->addWidget(title);
    inner->addWidget(top);
    inner->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(true);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(inner);
    outer->addSpacing(12);
    outer->addWidget(buttons);
    // The dialog always takes the size its layout asks for, so the user cannot resize it and
    // longer translations still fit.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The signal is clicked and not toggled: a click on the button that is already checked changes
    // no state, yet it must still apply its layout.
    connect(m_modernLayoutButton, &QToolButton::clicked, this, &WelcomeDialogTQX::onClickedModernProfile);
    connect(m_classicLayoutButton, &QToolButton::clicked, this, &WelcomeDialogTQX::onClickedClassicProfile);
}

void WelcomeDialogTQX::onClickedModernProfile()
{
    applyLayout(LogLayoutName);
}

void WelcomeDialogTQX::onClickedClassicProfile()
{
    applyLayout(LinLayoutName);
}

void WelcomeDialogTQX::applyLayout(const char* name)
{
    // Without a schema manager, or when the list has no entry of this name, the click has no
    // effect beyond the button's checked state.
    if (!m_schemas)
        return;
    const auto& schemas = m_schemas->schemas();
    const auto found = schemas.find(name);
    if (found == schemas.end())
        return;
    // A function given to the constructor takes the place of the application object entirely; the
    // two are never both called.
    if (m_apply)
        m_apply(found->second);
    else if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->applySettingsSchema(found->second);
}
