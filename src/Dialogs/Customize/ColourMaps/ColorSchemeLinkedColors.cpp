/*
 * Builds the tab that holds the linked-colours grid: the layout gives the single grid the whole
 * tab apart from a six-pixel margin, and Qt parenthood deletes both.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeLinkedColors.h"

#include "Dialogs/Customize/ColourMaps/CustomizeLinkedColorsCtrl.h"

#include <QVBoxLayout>

ColorSchemeLinkedColors::ColorSchemeLinkedColors(QWidget* parent)
    : QWidget(parent)
    , m_control(new CustomizeLinkedColorsCtrl(this))
{
    setObjectName(QStringLiteral("ColorSchemeLinkedColors"));
    setWindowTitle(tr("Linked UI Colors"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_control);
}

ColorSchemeLinkedColors::~ColorSchemeLinkedColors() = default;
