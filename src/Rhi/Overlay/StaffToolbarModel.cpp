/*
 * Keeps the state that the staff toolbar shows and signals when a part of it changes. Most setters
 * store through assign, which reports a difference, and emit one signal for their whole group, so
 * an equal value pushed every frame wakes no binding. The preset list and the style are stored
 * without comparison and share contentChanged.
 */
#include "Rhi/Overlay/StaffToolbarModel.h"

#include "Rhi/Overlay/OverlayCompare.h"
#include "Rhi/Panes/RhiChildWindow.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

using OverlayCompare::assign;

StaffToolbarModel::StaffToolbarModel(QObject* parent)
    : QObject(parent)
{
    // Gives the scene a font and colours before the first setStyle from outside. The application
    // object must exist by now; nothing is connected yet, so the signal reaches nobody.
    setStyle(QGuiApplication::font(), QGuiApplication::palette());
}

RhiChildWindow* StaffToolbarModel::view() const
{
    return m_view.data();
}

void StaffToolbarModel::setPlacement(const QRectF& viewRect, bool available, RhiChildWindow* view)
{
    // Stored before the signal so that a slot calling view() gets the new window. A change of the
    // view alone emits nothing.
    m_view = view;
    bool changes = assign(m_viewRect, viewRect);
    // The |= runs each assign even after an earlier one has reported a change; || would skip the
    // remaining stores.
    changes |= assign(m_available, available);
    if (changes)
        emit placementChanged();
}

void StaffToolbarModel::setHovered(bool on)
{
    if (assign(m_hovered, on))
        emit hoveredChanged();
}

void StaffToolbarModel::setPresets(const QVariantList& presets, int currentPreset, const QString& presetText,
    double nameColumnWidth, double listWidth, double rowHeight)
{
    m_presets = presets;
    m_currentPreset = currentPreset;
    m_presetText = presetText;
    m_nameColumnWidth = nameColumnWidth;
    m_listWidth = listWidth;
    m_rowHeight = rowHeight;
    emit contentChanged();
}

void StaffToolbarModel::setSlider(int transparency, bool visible, int height)
{
    bool changes = assign(m_transparency, transparency);
    changes |= assign(m_sliderVisible, visible);
    changes |= assign(m_sliderHeight, height);
    if (changes)
        emit sliderChanged();
}

void StaffToolbarModel::setStyle(const QFont& font, const QPalette& palette)
{
    m_fontFamily = font.family();
    m_fontPointSize = font.pointSizeF();
    // Qt gives -1 for the size the font was not set in: a font set to 13 points has pixelSize()
    // -1.
    m_fontPixelSize = font.pixelSize();
    const auto color = [&palette](QPalette::ColorRole role) {
        return QVariant::fromValue(palette.color(QPalette::Active, role));
    };
    m_colors = QVariantMap {
        { QStringLiteral("base"), color(QPalette::Base) },
        { QStringLiteral("text"), color(QPalette::Text) },
        { QStringLiteral("highlight"), color(QPalette::Highlight) },
        { QStringLiteral("highlightedText"), color(QPalette::HighlightedText) },
        { QStringLiteral("mid"), color(QPalette::Mid) },
        { QStringLiteral("button"), color(QPalette::Button) },
        { QStringLiteral("buttonText"), color(QPalette::ButtonText) },
        { QStringLiteral("window"), color(QPalette::Window) },
    };
    emit contentChanged();
}

void StaffToolbarModel::setValueTipAnchor(const QPointF& anchor)
{
    if (assign(m_valueTipAnchor, anchor))
        emit valueTipAnchorChanged();
}

void StaffToolbarModel::setDragging(bool on)
{
    if (assign(m_dragging, on))
        emit draggingChanged();
}

void StaffToolbarModel::setListOpen(bool on)
{
    if (assign(m_listOpen, on))
        emit listOpenChanged();
}
