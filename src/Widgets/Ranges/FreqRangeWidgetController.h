#pragma once

#include <QObject>

class NumericEditWidget;
class QAbstractButton;
class QComboBox;

// Keeps note lists and Hz editors of one frequency, or of a from-to range, in step: a note sets
// the number, a number moves the list to its nearest note; in a range an octaves-only box keeps
// the ends an octave apart and a swap button exchanges them. Owns none of the widgets.
// Threads: main thread only.
class FreqRangeWidgetController : public QObject {
    Q_OBJECT
public:
    FreqRangeWidgetController(QObject* parent, QComboBox* notes, NumericEditWidget* edit);
    FreqRangeWidgetController(QObject* parent, QComboBox* fromNotes, QComboBox* toNotes,
        NumericEditWidget* fromEdit, NumericEditWidget* toEdit, QAbstractButton* octavesOnly,
        QAbstractButton* swap);

    void initSingle(int decimals, double frequency, double maximum);
    void initRange(double from, double to, double fromMaximum, double toMaximum);
    void setSingleValue(double frequency);
    void setFromTo(bool applyOctaves, double from, double to);
    void moveKeepingInterval(double from);

    double from() const { return m_from; }
    double to() const { return m_to; }

    // Fills a note list with the scale notes from high to low in octave bands and selects row.
    static void fillNoteList(QComboBox& combo, int row);
    // The row of the frequency's nearest scale note; 0 when it is not listed.
    static int nearestNoteRow(double frequency);
    static double rowFrequency(int row);

signals:
    void hasChanged();

public slots:
    void OnCbnSelchangeNoteMin();
    void OnCbnSelchangeNoteMax();
    void OnEnKillfocusScaleMin();
    void OnEnKillfocusScaleMax();
    void onClickOctavesOnly();
    void onClickSwapFromAndTo();

private:
    void applyValue(bool isFrom, double value);
    void updateNoteLists();
    void connectWidgets();
    bool octavesTicked() const;

    bool m_single;
    double m_from = 0.0;
    double m_to = 0.0;
    QComboBox* m_fromNotes;
    QComboBox* m_toNotes;
    NumericEditWidget* m_fromEdit;
    NumericEditWidget* m_toEdit;
    QAbstractButton* m_octavesOnly;
    QAbstractButton* m_swap;
};
