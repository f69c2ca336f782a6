#pragma once

#include "Widgets/Tables/NumericItemDelegate.h"

#include <QComboBox>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

#include <memory>
#include <vector>

class CustomHeaderView;
class FilterParamEditorDataBase;
class NumericTableItem;
class QCheckBox;
class ResonanceCheckboxProxyStyle;
struct FilterParamProxy;

// Fills and watches a table of resonance filters (and of the other row kinds
// its model lists): per row a check box, frequency, bandwidth and gain, which
// the user edits, and the intensity, shown only; with a model type other than
// kNoModelRow a last row chooses the filter model. Proxy i sits in row
// count - 1 - i, so that proxy 0 is the lowest row.
//
// Threads: main thread only. The model and the table are not owned and must
// outlive the editor; the header, the cell widgets and the model row belong
// to the table, the row styles to the editor.
class FilterParamEditor : public QObject {
    Q_OBJECT
public:
    static constexpr int kNoModelRow = 5;
    enum Column { EnabledColumn = 0, FrequencyColumn = 1, BandwidthColumn = 2, GainColumn = 3, IntensityColumn = 4 };

    FilterParamEditor(FilterParamEditorDataBase* model, QTableWidget* table, int modelType, QObject* parent = nullptr);
    ~FilterParamEditor() override;

    // Rebuilds the table when the rows or columns changed, else rewrites the values in place.
    void updateTable(int modelType);
    // Makes the row of the proxy visible; other indexes do nothing.
    void scrollToProxy(int proxyIndex);
    void setAutoMinimumWidth(bool on);
    int minimumTableWidth() const;

    void resetBandwidths();
    void resetGains();
    // The "Filter Parameters" menu at a position of the table's viewport.
    void showContextMenu(const QPoint& position);

    int modelType() const { return m_modelType; }
    bool hasModelRow() const { return m_hasModelRow; }
    // Null until the model row is built.
    QComboBox* modelCombo() const { return m_modelCombo.data(); }
    // The check box of a proxy's row; null for other indexes.
    QCheckBox* enabledBox(int proxyIndex) const;
    CustomHeaderView* header() const;
    // The table's row of a proxy, and back; -1 outside the proxy rows.
    int rowOfProxy(int proxyIndex) const;
    int proxyOfRow(int row) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void filterParamChanged(int proxyIndex);
    void filterModelChanged(int modelType);
    void allFilterParamsChanged();

private:
    class NumericDelegate : public NumericItemDelegate {
    public:
        NumericDelegate(QTableWidget* table, FilterParamEditor* editor);

        bool editParams(const QModelIndex& index, NumericEditParams& params) const override;
        double value(const QModelIndex& index) const override;
        void setValue(QAbstractItemModel* model, const QModelIndex& index, double value) const override;
        void editorCreated(NumericEditWidget* editor, const QModelIndex& index) const override;
        void commitAndCloseEditor() override;
        bool handleNavigationKey(QKeyEvent* event) override;

    private:
        // The numeric item of a proxy row's cell with its proxy index; null otherwise.
        NumericTableItem* itemAt(const QModelIndex& index, int* proxyIndex) const;

        QTableWidget* m_table;
        FilterParamEditor* m_editor;
        mutable QPersistentModelIndex m_editing;
    };

    bool wantsFiveColumns() const;
    void setupColumns(bool five);
    void updateHeaderLabels();
    void configureColumns(bool five);
    int enabledColumnWidth() const;
    void populateTable();
    void addNumericItem(int row, int column, double (*getter)(const FilterParamProxy&),
        void (*setter)(const FilterParamProxy&, double), int unit, int decimals, bool readOnly, double value,
        double minimum, double maximum, double step);
    QWidget* makeEnabledCell(bool checked, int proxyIndex);
    void addModelRow();
    void onMasterCheckboxClicked(bool checked);
    void onSortByColumn(int column, Qt::SortOrder order);

    FilterParamEditorDataBase* m_model;
    QPointer<QTableWidget> m_table;
    bool m_autoMinimumWidth = false;
    int m_minimumWidth = 0;
    int m_modelType;
    bool m_hasModelRow;
    QPointer<QComboBox> m_modelCombo;
    NumericDelegate* m_delegate;
    std::vector<std::unique_ptr<ResonanceCheckboxProxyStyle>> m_rowStyles;
    bool m_populating = false;
};
