/*
 * Builds a small confirmation window from a message with the shortcut text, a cursor check box and
 * a centred OK button. All widgets are made in the constructor, and the caller reads the choice
 * through captureCursor() once the dialog has run.
 */
#include "Dialogs/Export/Base/ExportHotkeyDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ExportHotkeyDialog::ExportHotkeyDialog(QWidget* parent, const QString& keyText, bool captureCursor)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportHotkeyDialog"));
    setWindowTitle(tr("Export with Keyboard Shortcut"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(386, 128);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* label = new QLabel(tr("Settings saved. Press %1 at any time to capture an image.").arg(keyText), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(false);
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->addStretch();
    m_captureCursor = new QCheckBox(tr("Include mouse cursor in capture"), this);
    m_captureCursor->setObjectName(QStringLiteral("m_captureCursorControl"));
    m_captureCursor->setChecked(captureCursor);
    row->addWidget(m_captureCursor);
    row->addStretch();
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    // Only OK accepts. Escape or the title bar's close button rejects, yet the check box keeps its
    // state either way.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Comes after all widgets are in the layout, so the final size follows the translated text.
    adjustSize();
}

// Reads the live check box, so call it before the dialog is destroyed.
bool ExportHotkeyDialog::captureCursor() const { return m_captureCursor->isChecked(); }
