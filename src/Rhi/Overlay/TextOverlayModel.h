#pragma once

// Every text drawn over the views this frame, one list for the whole graph
// window (context property "textOverlayData"). Each entry is a map with the
// keys clipRect, holeRect, layout, position, text, color, background,
// fontSize, fontFace and bold, geometry in logical window coordinates.
//
// Threads: main thread; written by the graph window's synchronisation while
// the main thread is blocked.

#include <QObject>
#include <QVariantList>

class TextOverlayModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Layout : int { FitToClip = 0, Baseline = 1, BottomLeft = 2 };
    Q_ENUM(Layout)

    explicit TextOverlayModel(QObject* parent = nullptr);

    const QVariantList& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    // Nothing when equal; countChanged before itemsChanged when the length changed.
    void setItems(const QVariantList& items);

signals:
    void itemsChanged();
    void countChanged();

private:
    QVariantList m_items;
};
