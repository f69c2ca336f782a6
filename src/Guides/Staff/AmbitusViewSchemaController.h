#pragma once

// Joins a window's staff toolbar model to the voice-range sets and the options: the toolbar's
// list shows the sets (grouped by category) of a schema editor over the global table, whose own
// combo box is never shown; a chosen set becomes the program-wide active set, and the toolbar's
// slider sets the band transparency, with a value tip in percent while it is dragged.
//
// The model serves the staff views of every document in the graph window and outlives each of
// them: what the controller asks of a document window goes to the session of the staff view
// that shows the toolbar now. While no view does (the one that did has been deleted, with its
// document perhaps), the toolbar's requests do nothing.
//
// Threads: main thread only. Ownership: a child of the toolbar model; the value tip is a child
// of the main window, hidden between drags.

#include "Core/Listeners/CustomUIListener.h"
#include "Profiles/SchemaEditorBase.h"
#include "Profiles/SchemaKinds.h"
#include "Settings/Guides/AmbitusData.h"

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class GuideViewSession;
class StaffToolbarModel;

class AmbitusViewSchemaController : public QObject,
                                    public CustomUIListener,
                                    public SchemaEditorBase<Options::AmbitusData, QComboBox,
                                        SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames>> {
    Q_OBJECT

public:
    using Manager = SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames>;

    explicit AmbitusViewSchemaController(StaffToolbarModel* model);
    ~AmbitusViewSchemaController() override;

    void refresh();
    void customUIChanged() override { refresh(); }

    // SchemaEditorBase.
    void applySchema(const Options::AmbitusData& record) override;
    // Applying a set already recolours every staff view, and the toolbar's choice refreshes the
    // list: nothing is left to do after it.
    void schemaApplied() override { }
    void itemAdded(int row, const std::string& name, const Options::AmbitusData& record) override;

    // The list entry of a combo row, as the toolbar shows it.
    QVariantMap entryOf(int row) const;
    // "Transparency: %1%" for a slider value of 0 .. 255.
    static QString tipText(int value);
    QLabel* valueTip() const { return m_tip.data(); }

private:
    // The session of the staff view that shows the toolbar; null while none does.
    GuideViewSession* session() const;
    void selectPreset(int row);
    void setTransparency(int value);
    void updateValueTip();

    StaffToolbarModel* m_model;
    QPointer<QLabel> m_tip;
};
