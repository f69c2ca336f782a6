/*
 * Paints a marker in the colour of one colour table entry and lets a click edit it. Entries with a
 * line width open a modeless dialog that applies changes while it is open; the others use a modal
 * colour picker that applies once. Both paths end in applyColor, which updates the current scheme
 * and the live table, then publishes the change.
 */
#include "Dialogs/Customize/Fonts/ColorPanelButton2.h"

#include "Core/Text/LocaleNumberText.h"
#include "Dialogs/Customize/Fonts/MarkerSymbol.h"
#include "Dialogs/Customize/Grid/CustomizeUIChanges.h"
#include "Profiles/FontAndColorSchema.h"
#include "Settings/Colors/ColorTable.h"
#include "Widgets/Cursors/UICursor.h"
#include "Widgets/Dialogs/LineColorDialog.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>

ColorPanelButton2::ColorPanelButton2(QWidget* parent)
    : QLabel(parent)
{
}

void ColorPanelButton2::setColorId(int id)
{
    m_colorId = id;
    updateToolTip();
    update();
}

void ColorPanelButton2::updateToolTip()
{
    const QString name = ColorTable::displayName(m_colorId);
    if (ColorTable::hasLineWidth(m_colorId)) {
        QString text = QStringLiteral("<html><body>%1 <b>%2</b><br/>%3: <b>%4 px</b></body></html>")
                           .arg(tr("Click to edit"), name, tr("Current width"),
                               numberLocale().toString(double(ColorTable::getLineWidth(m_colorId)), 'f', 1));
        // Non-breaking spaces keep each line of the tool tip from wrapping.
        setToolTip(text.replace(QLatin1Char(' '), QLatin1String("&nbsp;")));
    } else {
        setToolTip(tr("Click to edit %1").arg(name));
    }
}

void ColorPanelButton2::paintEvent(QPaintEvent*)
{
    QColor color = ColorTable::toQColor(ColorTable::getColorRgb(m_colorId));
    // The marker is drawn opaque whatever alpha the conversion gives.
    color.setAlpha(255);
    QPainter painter(this);
    drawMarkerSymbol(painter, rect(), color);
}

void ColorPanelButton2::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setUICursor(10);
}

void ColorPanelButton2::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setUICursor(0);
}

void ColorPanelButton2::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    const QString name = ColorTable::displayName(m_colorId);
    if (ColorTable::hasLineWidth(m_colorId)) {
        auto* dialog = new LineColorDialog(
            this, name, m_colorId, ColorTable::getColorRgb(m_colorId), ColorTable::getLineWidth(m_colorId));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->placeNear(event->globalPosition().toPoint());
        // The width is passed by address, which is enough because applyColor uses it before
        // returning.
        connect(dialog, &LineColorDialog::valuesChanged, this, [this](unsigned int color, float lineWidth) {
            applyColor(color, &lineWidth);
            updateToolTip();
        });
        dialog->show();
        return;
    }
    const QColor initial = ColorTable::getQColor(m_colorId);
    const QColor chosen = QColorDialog::getColor(
        initial, this, tr("Pick color for %1").arg(name), QColorDialog::DontUseNativeDialog);
    // Cancelling returns an invalid colour; stopping here, also for an unchanged colour, avoids
    // creating a needless scheme copy.
    if (!chosen.isValid() || chosen == initial)
        return;
    applyColor(uint32_t(chosen.red()) | uint32_t(chosen.green()) << 8 | uint32_t(chosen.blue()) << 16, nullptr);
}

void ColorPanelButton2::applyColor(uint32_t color, const float* lineWidth)
{
    FontAndColorSchemaManager& list = FontAndColorSchema::globalManager();
    if (const FontAndColorSchema* current = list.current()) {
        FontAndColorSchema edited = *current;
        edited.colors.setColor(m_colorId, color);
        if (lineWidth)
            edited.colors.setLineWidth(m_colorId, *lineWidth);
        // A read-only or default scheme is left as it is, and the edited copy is added under a
        // unique name. Otherwise the copy replaces the current scheme in place.
        if (current->readOnly || current->isDefault) {
            std::string name = list.uniqueName(list.currentName());
            list.addSchema(name, edited, false);
        } else {
            FontAndColorSchema* target = list.current();
            *target = edited;
            target->readOnly = false;
            target->isDefault = false;
        }
    }
    // The live table is changed even when there is no current scheme. Publishing comes last, so
    // that listeners reading the table find the new values.
    ColorTable::ColorTableInstance& live = ColorTable::instance();
    live.setColor(m_colorId, color);
    if (lineWidth)
        live.setLineWidth(m_colorId, *lineWidth);
    CustomizeUIChanges::publish();
    update();
}
