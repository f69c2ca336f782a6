#pragma once

#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Widgets/Combos/FontStyleComboBox.h"

#include <QRectF>

// A combo box of colour maps that shows a preview strip of each map's colours
// beside its name, in the list and in the closed box. The maps are looked up
// by the rows' entry names in the attached list; without a list, or for a name
// the list lacks, no strip is drawn.
//
// Threads: main thread only. The list is not owned and must outlive the combo
// or be detached.
class ColorSchemeCombo : public FontStyleComboBox {
    Q_OBJECT

public:
    static constexpr int kPreviewWidth = 150;

    explicit ColorSchemeCombo(QWidget* parent = nullptr);
    ~ColorSchemeCombo() override;

    void setSchemaList(const ColorMapManager* list) { m_schemaList = list; }
    const ColorMapManager* schemaList() const { return m_schemaList; }

    void drawItemExtras(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) override;

    // Where the closed box draws its strip for the current row's map.
    QRectF closedPreviewRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Fills the scratch table with the named map; false when it is unknown.
    bool fillPreview(const QString& name);
    void drawStrip(QPainter& painter, double left, double top, double height);

    const ColorMapManager* m_schemaList = nullptr;
    int m_previewWidth = kPreviewWidth;
    ColorGradientModel m_scratchMap { false };
    ColorGradientTable m_scratchTable { 4096, 96 };
};
