#pragma once

// A node that stands for a vowel being edited on the vowel chart: it shows the vowel's IPA symbol,
// centred on its position, instead of a ring.
//
// Threads: main thread only. Ownership: as Node.

#include "Guides/VowelChart/Node.h"

#include <QString>

class VowelNode : public Node {
public:
    VowelNode(NodeGraph* graph, const QString& symbol);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QString& symbol() const { return m_symbol; }

private:
    QString m_symbol;
};
