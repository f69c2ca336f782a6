#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

// A request line of the plainest form, read without the JSON parser: one flat object whose
// members, each once and in any order, are "jsonrpc": "2.0", a "method" string of printable ASCII
// without escapes, an "id" that is null, a whole number of at most 15 digits or such a string,
// and optionally "params": {}. Its reply can be written without the JSON writer; every other line
// goes through the parser, so that no line is answered differently.
// Threads: a value; any thread.
struct PlainRequest {
    // The id's JSON text, as its reply writes it back.
    QByteArray idText;
    QByteArray method;

    // The id as the JSON parser reads it.
    QJsonValue id() const;

    static std::optional<PlainRequest> scan(const QByteArray& line);
};
