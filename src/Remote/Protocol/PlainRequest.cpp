/*
 * Recognises a request line of one simple form in a single pass and gives up at the first thing
 * outside it. scan drives a Cursor whose reads return views into the line, and copies the id and
 * method into the result. A string or id read that fails leaves the position where it stopped, so
 * scan returns instead of trying another form. id() later turns the stored text into a JSON value,
 * relying on the checks made during the scan.
 */
#include "Remote/Protocol/PlainRequest.h"

#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads the tokens of one line from the front; every read skips the white space before it.
class Cursor {
public:
    explicit Cursor(const QByteArray& text)
        : m_at(text.constData())
        , m_end(text.constData() + text.size())
    {
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool atEnd()
    {
        skipSpace();
        return m_at == m_end;
    }

    // A string of printable ASCII without escapes; false for any other string.
    bool string(QByteArrayView* text)
    {
        skipSpace();
        if (m_at == m_end || *m_at != '"')
            return false;
        // The view points into the line and holds no copy, so the line must outlive it.
        const char* start = ++m_at;
        for (; m_at < m_end && *m_at != '"'; ++m_at) {
            const auto c = static_cast<unsigned char>(*m_at);
            if (c < 0x20 || c > 0x7e || c == '\\')
                return false;
        }
        if (m_at == m_end)
            return false;
        *text = QByteArrayView(start, m_at - start);
        ++m_at;
        return true;
    }

    // null, a whole number that the parser keeps as it is written, or a plain string; the text
    // as it stands in the line.
    bool id(QByteArrayView* text)
    {
        skipSpace();
        const char* start = m_at;
        if (m_at < m_end && *m_at == '"') {
            QByteArrayView inner;
            if (!string(&inner))
                return false;
        } else if (m_end - m_at >= 4 && std::memcmp(m_at, "null", 4) == 0) {
            m_at += 4;
        } else {
            if (m_at < m_end && *m_at == '-')
                ++m_at;
            const char* digits = m_at;
            while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
                ++m_at;
            // The sign is not counted: "-12" gives 2. Fifteen digits stay below 2^53, so a double
            // holds them exactly, and toLongLong cannot overflow on them.
            const qsizetype count = m_at - digits;
            // A leading zero is no JSON, and "-0" is read as 0.
            if (count == 0 || count > 15 || (*digits == '0' && (count > 1 || digits != start)))
                return false;
        }
        // A fraction, an exponent or a longer word: not plain.
        if (m_at < m_end && !isSpace(*m_at) && *m_at != ',' && *m_at != '}')
            return false;
        *text = QByteArrayView(start, m_at - start);
        return true;
    }

private:
    void skipSpace()
    {
        while (m_at < m_end && isSpace(*m_at))
            ++m_at;
    }

    const char* m_at;
    const char* m_end;
};

} // namespace

QJsonValue PlainRequest::id() const
{
    if (idText == "null")
        return QJsonValue(QJsonValue::Null);
    // The quotes are cut off: the four characters "a7" with their quotes give mid(1, 2). Latin-1
    // is exact because scan let through ASCII alone.
    if (idText.startsWith('"'))
        return QJsonValue(QString::fromLatin1(idText.mid(1, idText.size() - 2)));
    return QJsonValue(idText.toLongLong());
}

std::optional<PlainRequest> PlainRequest::scan(const QByteArray& line)
{
    Cursor in(line);
    if (!in.take('{'))
        return std::nullopt;
    PlainRequest request;
    bool hasVersion = false;
    bool hasId = false;
    bool hasParams = false;
    // The body runs before a comma is looked for, so an empty object fails, and so does a trailing
    // comma, since a key must follow each one.
    do {
        QByteArrayView key;
        QByteArrayView value;
        if (!in.string(&key) || !in.take(':'))
            return std::nullopt;
        // A repeated key fails the second half of its test and falls through to the last branch,
        // which leaves the line to the parser.
        if (key == "jsonrpc" && !hasVersion) {
            if (!in.string(&value) || value != "2.0")
                return std::nullopt;
            hasVersion = true;
        } else if (key == "id" && !hasId) {
            if (!in.id(&value))
                return std::nullopt;
            request.idText = value.toByteArray();
            hasId = true;
        } else if (key == "method" && request.method.isEmpty()) {
            // An empty name is refused because an empty method means that none has been read yet.
            if (!in.string(&value) || value.isEmpty())
                return std::nullopt;
            request.method = value.toByteArray();
        } else if (key == "params" && !hasParams) {
            if (!in.take('{') || !in.take('}'))
                return std::nullopt;
            hasParams = true;
        } else {
            return std::nullopt;
        }
    } while (in.take(','));
    // White space may follow the closing brace, but nothing else.
    if (!in.take('}') || !in.atEnd() || !hasVersion || !hasId || request.method.isEmpty())
        return std::nullopt;
    return request;
}
