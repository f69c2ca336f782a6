/*
 * Compresses and expands strings with zlib through a fixed stack buffer, appending each filled
 * piece to the output. Both loops run while zlib reports Z_OK, and only Z_STREAM_END counts as
 * success.
 */
#include "Core/Files/Compression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

constexpr size_t kChunk = 32768;

Bytef* input(const std::string& text)
{
    // zlib's next_in is not const, but it only reads through it.
    return reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
}

} // namespace

namespace IO {

bool deflateString(const std::string& in, std::string& output)
{
    // zlib counts its input in a uInt, so a longer string would be cut by the cast below.
    if (in.size() > UINT_MAX)
        return false;
    z_stream stream {};
    if (deflateInit(&stream, 9) != Z_OK)
        return false;
    output.clear();
    stream.next_in = input(in);
    stream.avail_in = static_cast<uInt>(in.size());
    unsigned char buffer[kChunk];
    int result = Z_OK;
    do {
        stream.next_out = buffer;
        stream.avail_out = kChunk;
        // With Z_FINISH, Z_OK means that the buffer filled up before the stream was complete, so
        // another round is needed.
        result = deflate(&stream, Z_FINISH);
        output.append(reinterpret_cast<const char*>(buffer), kChunk - stream.avail_out);
    } while (result == Z_OK);
    deflateEnd(&stream);
    return result == Z_STREAM_END;
}

bool inflateString(const std::string& in, std::string& output, size_t maxSize)
{
    if (in.size() > UINT_MAX)
        return false;
    z_stream stream {};
    if (inflateInit(&stream) != Z_OK)
        return false;
    output.clear();
    stream.next_in = input(in);
    stream.avail_in = static_cast<uInt>(in.size());
    unsigned char buffer[kChunk];
    int result = Z_OK;
    do {
        stream.next_out = buffer;
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = kChunk - stream.avail_out;
        // Output never grows beyond maxSize, so the subtraction cannot wrap. With a limit of
        // 40000, the first full buffer leaves 7232; a second piece of 10000 is cut to that and the
        // call fails.
        if (produced > maxSize - output.size()) {
            output.append(reinterpret_cast<const char*>(buffer), maxSize - output.size());
            result = Z_BUF_ERROR;
            break;
        }
        output.append(reinterpret_cast<const char*>(buffer), produced);
    } while (result == Z_OK);
    inflateEnd(&stream);
    return result == Z_STREAM_END;
}

} // namespace IO
