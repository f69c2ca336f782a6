/*
 * Looks up strings in JSON objects and variant maps, and tidies text. The two trim functions and
 * trimmedValue call one another to reach nested values: each level edits a copy of a container and
 * its caller stores that copy back.
 */
#include "Core/Text/JsonValues.h"

namespace {

// The value with its strings trimmed; true when anything changed.
bool trimmedValue(QJsonValue& value)
{
    if (value.isString()) {
        const QString text = value.toString();
        const QString trimmed = text.trimmed();
        if (trimmed == text)
            return false;
        value = trimmed;
        return true;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        trimJsonObjectStrings(object);
        value = object;
        // A container is reported as changed without comparing, so the caller stores the copy even
        // if no string in it differed.
        return true;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        trimJsonArrayStrings(array);
        value = array;
        return true;
    }
    return false;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r');
}

} // namespace

QString jsonStringValue(const QJsonObject& object, const QString& key, const QString& defaultValue)
{
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return defaultValue;
    return it->isString() ? it->toString() : QString();
}

QString mapStringValue(const QVariantMap& map, const QString& key, const QString& defaultValue)
{
    const auto it = map.constFind(key);
    // Unlike jsonStringValue, this converts other types: a stored number 5 gives "5".
    return it == map.constEnd() ? defaultValue : it->toString();
}

void trimJsonObjectStrings(QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        QJsonValue value = it.value();
        // Only values are replaced. Keys keep their blanks, and as no member is added or removed
        // the iterator stays usable.
        if (trimmedValue(value))
            it.value() = value;
    }
}

void trimJsonArrayStrings(QJsonArray& array)
{
    for (qsizetype i = 0; i < array.size(); ++i) {
        QJsonValue value = array.at(i);
        if (trimmedValue(value))
            array.replace(i, value);
    }
}

QString removeBlanksOutsideQuotes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool quoted = false;
    for (const QChar c : text) {
        if (quoted) {
            out += c;
            // The closing quote is copied before the state ends, so a = "b c" becomes a="b c".
            // After an unclosed quote everything up to the end is kept.
            quoted = c != QLatin1Char('"');
        } else if (!isBlank(c)) {
            out += c;
            quoted = c == QLatin1Char('"');
        }
    }
    return out;
}
