/*
 * Lets the user pick an MP3 quality step from a list that shows bitrates. The combo's item data
 * holds the step, which is the index into the bitrate table, and quality and setQuality work on
 * that data alone. The dialog stores nothing itself, so the caller sets the step before showing it
 * and reads it back after it was accepted.
 */
#include "Dialogs/Export/Audio/ExportMp3OptionsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpacerItem>

#include <iterator>

namespace {

// Nominal kbit/s of the steps 0 to 10.
constexpr int kBitrates[] = { 320, 245, 225, 190, 175, 165, 130, 115, 100, 85, 65 };

} // namespace

ExportMp3OptionsDialog::ExportMp3OptionsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportMp3OptionsDialog"));
    setWindowTitle(tr("Mp3 Export Options"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(266, 81);

    auto* form = new QFormLayout(this);
    form->setObjectName(QStringLiteral("formLayout"));
    auto* label = new QLabel(tr("Bitrate (kbit/s):"), this);
    label->setObjectName(QStringLiteral("label"));
    m_bitrate = new QComboBox(this);
    m_bitrate->setObjectName(QStringLiteral("m_bitrate"));
    m_bitrate->setToolTip(tr("Average bitrate. Higher is better quality and a larger file."));
    // The position in the table is the step: step 3 shows 190 and stores 3. Reordering the table
    // would change the meaning of stored steps.
    for (int step = 0; step < int(std::size(kBitrates)); ++step)
        m_bitrate->addItem(QString::number(kBitrates[step]), step);
    label->setBuddy(m_bitrate);
    form->addRow(label, m_bitrate);
    form->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Returns 0, shown as 320, until another step is chosen or set, because a combo box selects its
// first entry when filled.
int ExportMp3OptionsDialog::quality() const { return m_bitrate->currentData().toInt(); }

void ExportMp3OptionsDialog::setQuality(int quality)
{
    // findData gives -1 for an unknown step such as 11, and the present choice stays.
    const int index = m_bitrate->findData(quality);
    if (index >= 0)
        m_bitrate->setCurrentIndex(index);
}
