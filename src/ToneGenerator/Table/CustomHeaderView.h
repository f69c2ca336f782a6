#pragma once

#include <QHeaderView>

#include <map>

// The resonance table's horizontal header: two-line titles (title over unit),
// a master check box in section 0 and click-to-sort on the other sections.
// Threads: main thread only.
class CustomHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit CustomHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setSectionTexts(int section, const QString& title, const QString& unit);
    QString sectionTitle(int section) const;
    bool masterChecked() const { return m_masterChecked; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Where the check box of a section's rectangle sits.
    QRect checkBoxRect(const QRect& rect) const;

signals:
    void masterCheckboxClicked(bool checked);
    void sortByColumn(int column, Qt::SortOrder order);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    struct Texts {
        QString title;
        QString unit;
    };
    void drawSortIndicator(QPainter* painter, const QRect& rect, Qt::SortOrder order) const;
    QFont unitFont() const;

    std::map<int, Texts> m_texts;
    bool m_masterChecked = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
