#pragma once

// Reading and tidying JSON values and key-value maps.
//
// Threads: stateless; any thread.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// The default when the key is absent; "" for a member that is no string.
QString jsonStringValue(const QJsonObject& object, const QString& key, const QString& defaultValue);
// The default when the map has no entry with exactly that key.
QString mapStringValue(const QVariantMap& map, const QString& key, const QString& defaultValue);
// Trims every string value, recursively through objects and arrays.
void trimJsonObjectStrings(QJsonObject& object);
void trimJsonArrayStrings(QJsonArray& array);
// Drops the blanks (space, tab, line feed, carriage return) outside
// double-quoted stretches; a backslash escapes nothing.
QString removeBlanksOutsideQuotes(const QString& text);
