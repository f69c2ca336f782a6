/*
 * Keeps each row's style in item data roles and sizes the popup list from them just before it
 * opens. showPopup() calls the virtual adjustPopupSize(), which measures the rows, hands the name
 * width to the delegate and sets the list's minimum size. The delegate then paints with that
 * width, so measuring and painting must use the same padding and fonts.
 */
#include "Widgets/Combos/FontStyleComboBox.h"

#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QScreen>

#include <algorithm>

FontStyleComboBox::FontStyleComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setItemDelegate(new FontStyleComboBoxDelegate(this));
    setMaxVisibleItems(25);
}

FontStyleComboBox::~FontStyleComboBox() = default;

void FontStyleComboBox::addStyledItem(const QString& text, bool bold, bool italic, const QVariant& userData)
{
    addItem(QIcon(), text, userData);
    setItemFontStyle(count() - 1, bold, italic);
}

void FontStyleComboBox::setItemFontStyle(int index, bool bold, bool italic)
{
    // Plain rows store no font, so the delegate falls back to the view's own.
    if (!bold && !italic)
        return;
    QFont styled = font();
    if (bold)
        styled.setWeight(QFont::Bold);
    if (italic)
        styled.setStyle(QFont::StyleItalic);
    setItemData(index, styled, Qt::FontRole);
}

void FontStyleComboBox::measureItemColumns(int* nameWidth, int* secondaryWidth, int* gap) const
{
    const QFont normal = font();
    QFont bold = normal;
    bold.setWeight(QFont::Bold);
    const QFontMetrics normalMetrics(normal);
    const QFontMetrics boldMetrics(bold);
    int names = 0;
    int secondaries = 0;
    for (int i = 0; i < count(); ++i) {
        // Header rows do not count towards the widths, so a long group title does not widen the
        // name column.
        if (itemData(i, ComboHeaderRole).toBool())
            continue;
        const QVariant rowFont = itemData(i, Qt::FontRole);
        // QFont::Normal is 400 and QFont::Bold 700, so only weights above medium are measured as
        // bold.
        const bool isBold = rowFont.canConvert<QFont>() && rowFont.value<QFont>().weight() > 500;
        const QFontMetrics& metrics = isBold ? boldMetrics : normalMetrics;
        // The spaces around the name match the text the delegate draws.
        names = std::max(names, metrics.boundingRect(QStringLiteral(" %1 ").arg(itemText(i))).width());
        const QVariant secondary = itemData(i, ComboSecondaryTextRole);
        if (secondary.isValid() && secondary.canConvert<QString>())
            secondaries
                = std::max(secondaries, normalMetrics.boundingRect(secondary.toString() + u'-').width());
    }
    *nameWidth = names;
    *secondaryWidth = secondaries;
    *gap = 2 * normalMetrics.boundingRect(QStringLiteral("0")).width();
}

QColor FontStyleComboBox::adjustColorToBase(const QColor& color, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    if (base.lightness() >= 128)
        return color;
    // The smallest component decides how much of the colour survives. On a base of 0.1 grey, (1.0,
    // 0.8, 0.8) gives t = 0.2 and becomes about (0.28, 0.24, 0.24). White becomes the base itself,
    // while a colour with a zero component stays as it is. The result is opaque.
    const double t = 1.0 - std::min({ color.redF(), color.greenF(), color.blueF() });
    const auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return QColor::fromRgbF(static_cast<float>(mix(base.redF(), color.redF())),
        static_cast<float>(mix(base.greenF(), color.greenF())),
        static_cast<float>(mix(base.blueF(), color.blueF())), 1.0f);
}

void FontStyleComboBox::showPopup()
{
    const bool animated = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    // The effect setting belongs to the whole application, so the earlier value is put back once
    // the list is open.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    adjustPopupSize();
    QComboBox::showPopup();
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animated);
}

int FontStyleComboBox::popupSpace() const
{
    const QScreen* shown = screen();
    if (!shown)
        return 0;
    const QRect available = shown->availableGeometry();
    // With an available area from 0 to 1039 and a combo 24 high at y = 300, 300 is free above and
    // 1039 - 323 = 716 below, so the result is 716.
    const int above = mapToGlobal(QPoint(0, 0)).y() - available.top();
    const int below = available.bottom() - mapToGlobal(QPoint(0, height() - 1)).y();
    return std::max(above, below);
}

void FontStyleComboBox::adjustPopupSize()
{
    int nameWidth = 0;
    int secondaryWidth = 0;
    int gap = 0;
    measureItemColumns(&nameWidth, &secondaryWidth, &gap);
    if (auto* delegate = qobject_cast<FontStyleComboBoxDelegate*>(itemDelegate()))
        delegate->nameWidth = nameWidth;
    const int rowsHeight = count() * QFontMetrics(font()).height();
    // 40 rows of 16 pixels ask for 640, but only 500 are requested if that is all the space there
    // is.
    view()->setMinimumSize(secondaryWidth + nameWidth + gap, std::min(popupSpace(), rowsHeight));
}

// Hooks for derived combos (the instrument combo previews the highlighted row): none here.
void FontStyleComboBox::drawItemExtras(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) { }

// The delegate calls this while painting a selected row, so an override can run repeatedly for the
// same row.
void FontStyleComboBox::onItemHighlighted(int) { }
