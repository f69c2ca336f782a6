/*
 * Shows the title as a heading, kept at the top by a stretch; OnOK stores nothing and counts each
 * call, whether or not the page was modified.
 */
#include "Dialogs/Options/Base/PlaceholderOptionsPage.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderOptionsPage::PlaceholderOptionsPage(const QString& title, std::string helpId, QWidget* parent)
    : OptionsPage(parent)
    , m_helpId(std::move(helpId))
    , m_titleLabel(new QLabel(title, this))
{
    setWindowTitle(title);
    setTitleLabel(m_titleLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_titleLabel);
    layout->addStretch(1);
}

void PlaceholderOptionsPage::OnOK()
{
    ++applyCount;
    clearModified();
}
