#pragma once

// The headers of the stacked lanes of one pane's wave views (context
// properties "laneHeaderData0" and "laneHeaderData1"): one map per lane with
// the keys labelRect, badgeRect, offsetRect (logical window coordinates),
// hasLabel, hasBadge, labelText, isActive, hasOffset and offsetText, and the
// lane font and colours the scene draws them with.
//
// Threads: the instances belong to the main thread; textWidth may be called
// from any thread (its process-wide cache is guarded by a mutex).

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>

class LaneHeaderModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList lanes READ lanes NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(QString fontFace READ fontFace NOTIFY changed)
    Q_PROPERTY(bool bold READ bold NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(QColor mutedColor READ mutedColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)

public:
    // The cache is dropped whole when a new text arrives at this many entries.
    static constexpr int kCacheLimit = 257;

    explicit LaneHeaderModel(QObject* parent = nullptr);

    const QVariantList& lanes() const { return m_lanes; }
    int fontSize() const { return m_fontSize; }
    QString fontFace() const { return m_fontFace; }
    bool bold() const { return m_bold; }
    QColor labelColor() const { return m_labelColor; }
    QColor mutedColor() const { return m_mutedColor; }
    QColor accentColor() const { return m_accentColor; }

    // Re-reads font and colours; always emits changed.
    void applyStyle();
    // Nothing when equal to the stored list.
    void setLanes(const QVariantList& lanes);

    // The font-table entry "Label Harmonics" in whole points, weight 700 or 400.
    static QFont laneFont();
    // Width of the text in the lane font, logical pixels; 0 for an empty text.
    static double textWidth(const QString& text);
    // Entries of the width cache, for tests.
    static int cachedWidthCount();

signals:
    void changed();

private:
    QVariantList m_lanes;
    int m_fontSize = 12;
    QString m_fontFace;
    bool m_bold = false;
    QColor m_labelColor;
    QColor m_mutedColor;
    QColor m_accentColor;
};
