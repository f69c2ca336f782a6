#pragma once

#include <QDialog>
#include <QTimer>

class NumericEditWidget;
class QLabel;
class QPushButton;

// A popup-like dialog for one colour-table entry's colour and line width. Changes are reported
// by valuesChanged, 250 ms after the last edit, and once more when the dialog closes with an
// unreported change. Closes by itself on a click outside or when another window activates.
// Colours are 0x00BBGGRR.
// Threads: main thread only.
class LineColorDialog : public QDialog {
    Q_OBJECT
public:
    LineColorDialog(QWidget* parent, const QString& entryName, int colorId, uint32_t color, float lineWidth);
    ~LineColorDialog() override;

    void placeNear(const QPoint& globalPoint);
    void pickColor();
    void resetToDefault();

    uint32_t color() const { return m_color; }
    float lineWidth() const { return m_lineWidth; }
    NumericEditWidget* widthEditor() const { return m_widthEditor; }
    QLabel* swatch() const { return m_swatch; }

signals:
    void valuesChanged(unsigned int color, float lineWidth);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    // The system colour dialog; returns an invalid colour when cancelled.
    virtual QColor askForColor(const QColor& initial, const QString& title);

private:
    void updateSwatch();
    void markPending();
    void report();
    void closeSoon();

    int m_colorId;
    uint32_t m_color;
    float m_lineWidth;
    QString m_entryName;
    QLabel* m_swatch;
    QPushButton* m_pickButton;
    QPushButton* m_resetButton;
    NumericEditWidget* m_widthEditor;
    QTimer m_debounce;
    bool m_pending = false;
    bool m_pickerOpen = false;
};
