#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include <cstdint>

class NumericEditWidget;
class QAbstractItemView;
class QKeyEvent;

// Model roles of numeric table cells.
enum NumericItemRole : int {
    NumericValueRole = Qt::UserRole + 64, // 320, double
    NumericMinimumRole, // double
    NumericMaximumRole, // double
    NumericStepRole, // double
    NumericDecimalsRole, // int
    NumericUnitRole, // int, NumericUnit
    NumericLogScaleRole, // bool: logarithmic slider
    NumericReadOnlyRole, // bool: no editor
};

struct NumericEditParams {
    double minimum = 0.0;
    double maximum = 1000000000.0;
    double step = 1.0;
    double value = 0.0;
    int32_t unit = 0;
    int32_t decimals = 2;
    bool logarithmic = true;
};

// Edits numeric cells with a NumericEditWidget in a frameless pop-up over the cell. Because the
// editor is a window of its own, the delegate watches the application and commits and closes it
// on a click elsewhere, a closing key, or a move or close of the window holding the table.
// Threads: main thread only. The view owns the delegate.
class NumericItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit NumericItemDelegate(QAbstractItemView* view);
    ~NumericItemDelegate() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    virtual void commitAndCloseEditor();
    virtual bool editParams(const QModelIndex& index, NumericEditParams& params) const;
    virtual double value(const QModelIndex& index) const;
    virtual void setValue(QAbstractItemModel* model, const QModelIndex& index, double value) const;
    virtual void editorCreated(NumericEditWidget* editor, const QModelIndex& index) const;
    virtual bool handleNavigationKey(QKeyEvent* event);

    NumericEditWidget* openEditor() const;

protected:
    QAbstractItemView* m_view;

private:
    // A QObject pointer: events arrive while the editor is being destroyed, when it is no longer
    // a NumericEditWidget.
    mutable QPointer<QObject> m_editor;
};
