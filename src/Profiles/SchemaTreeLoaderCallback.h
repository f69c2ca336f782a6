#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The owner of a schema tree: it is told which schemas were dropped onto
// which category, changes them and rebuilds the tree.
class SchemaTreeLoaderCallback {
public:
    virtual ~SchemaTreeLoaderCallback() = default;
    virtual void schemasDropped(const QList<QByteArray>& names, const QString& category) = 0;
};
