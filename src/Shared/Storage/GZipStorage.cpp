/*
 * Wraps another storage so that content is gzip-compressed on its way in and inflated on its way
 * out, with names passed through unchanged. Text and bytes share one path: text is written as its
 * UTF-8 bytes and decoded again after inflating. The compressed blob is fetched whole, and the
 * inflated size is held to a limit while it grows, so a small blob cannot fill the memory. ZStream
 * ties zlib's state to a scope, which matters because most failures here leave by exception.
 */
#include "Shared/Storage/GZipStorage.h"

#include "Shared/Exceptions.h"
#include "Shared/Utf8.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace Ostrel::Shared
{
namespace
{

// zlib's window bits for a gzip wrapper around the deflate stream.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
// zlib's own default, which deflateInit2 wants spelled out.
constexpr int DEFAULT_MEMORY_LEVEL = 8;
// Deflate cannot expand more than about 1032 to 1, which bounds any size hint.
constexpr size_t MAX_DEFLATE_RATIO = 1032;

// One zlib stream, ended when it goes out of scope.
class ZStream
{
public:
    enum class Mode
    {
        Deflate,
        Inflate,
    };

    explicit ZStream(Mode mode) : m_Mode(mode)
    {
        const int result = mode == Mode::Deflate
                               ? deflateInit2(&m_Stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS,
                                              DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY)
                               : inflateInit2(&m_Stream, GZIP_WINDOW_BITS);
        if (result != Z_OK)
            throw InvalidOperationException("zlib cannot start a stream");
    }
    ~ZStream()
    {
        if (m_Mode == Mode::Deflate)
            deflateEnd(&m_Stream);
        else
            inflateEnd(&m_Stream);
    }
    // Two copies would share zlib's internal state and both release it.
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;

    z_stream* operator->() { return &m_Stream; }
    z_stream* Get() { return &m_Stream; }

private:
    Mode m_Mode;
    // Zeroed before the init call: null allocator fields make zlib use its default ones, and
    // inflateInit2 also looks at the input fields.
    z_stream m_Stream{};
};

[[noreturn]] void ThrowDamaged(const char* detail)
{
    // zlib may leave its message null, and building a string from null is undefined.
    throw FormatException(std::string("The gzip stream is damaged: ") + (detail ? detail : "unknown error"));
}

// The inflated size the stream announces in its trailer, bounded by what deflate can reach, by
// the limit and by what one pass of zlib can take; only a first guess for the output buffer.
size_t SizeHint(std::span<const uint8_t> bytes, size_t maxSize)
{
    if (bytes.size() < 4)
        return 0;
    const uint8_t* tail = bytes.data() + bytes.size() - 4;
    // A gzip member ends with its content size modulo 2^32, lowest byte first. With several
    // members this is the size of the last one alone, so the buffer must still be able to grow.
    const size_t announced =
        size_t{tail[0]} | size_t{tail[1]} << 8 | size_t{tail[2]} << 16 | size_t{tail[3]} << 24;
    // For 100 input bytes this is 103,200, so a trailer announcing 4 GB cannot cause an allocation
    // of that size. The division avoids overflow in the product.
    const size_t reachable =
        bytes.size() > SIZE_MAX / MAX_DEFLATE_RATIO ? SIZE_MAX : bytes.size() * MAX_DEFLATE_RATIO;
    return std::min({announced, reachable, maxSize, size_t{UINT_MAX}});
}

// Inflates into any contiguous byte buffer (bytes, or a text that is then checked as UTF-8).
template <typename Buffer>
Buffer Inflate(std::span<const uint8_t> bytes, size_t maxSize)
{
    if (bytes.empty())
        ThrowDamaged("no data");
    ZStream stream(ZStream::Mode::Inflate);
    // At least 64 bytes, because the buffer grows by doubling and would stay at zero.
    Buffer content(std::max<size_t>(SizeHint(bytes, maxSize), 64), 0);
    size_t filled = 0;
    size_t consumed = 0;
    for (;;)
    {
        // With a limit of 1000 and a start of 64, the sizes run 64, 128, 256, 512, 1001; filling
        // the last one proves the content too long.
        if (filled == content.size())
        {
            if (content.size() > maxSize)
                throw FormatException("The gzip content exceeds the limit of " + std::to_string(maxSize) +
                                      " bytes.");
            // One byte past the limit is enough to tell that the content is over it.
            content.resize(std::min(content.size() * 2, maxSize + 1));
        }
        // zlib counts in 32 bits, so large buffers are offered in slices. The pointers are set
        // anew on each pass from consumed and filled, which also keeps them right after a resize
        // has moved the buffer. The const_cast is for zlib's signature; inflate does not write to
        // its input.
        stream->next_in = const_cast<Bytef*>(bytes.data() + consumed);
        stream->avail_in = static_cast<uInt>(std::min<size_t>(bytes.size() - consumed, UINT_MAX));
        stream->next_out = reinterpret_cast<Bytef*>(content.data()) + filled;
        stream->avail_out = static_cast<uInt>(std::min<size_t>(content.size() - filled, UINT_MAX));
        const uInt inBefore = stream->avail_in;
        const uInt outBefore = stream->avail_out;
        const int result = inflate(stream.Get(), Z_NO_FLUSH);
        consumed += inBefore - stream->avail_in;
        filled += outBefore - stream->avail_out;
        if (result == Z_STREAM_END)
        {
            if (consumed == bytes.size())
                break;
            // Another member follows; anything else after the end is damage.
            if (bytes.size() - consumed < 2 || bytes[consumed] != 0x1F || bytes[consumed + 1] != 0x8B)
                ThrowDamaged("unexpected data after the end of the stream");
            // The reset prepares for the next member's header. filled is kept, so its content is
            // appended and the limit covers all members together.
            inflateReset(stream.Get());
            continue;
        }
        // Z_BUF_ERROR means no progress was possible. With input used up and output room left,
        // only missing data can be the cause; otherwise another pass continues.
        if (result == Z_BUF_ERROR && consumed == bytes.size() && filled < content.size())
            ThrowDamaged("the stream ends early");
        if (result != Z_OK && result != Z_BUF_ERROR)
            ThrowDamaged(stream->msg);
    }
    // Still needed after the loop: a limit of 10 starts with a 64-byte buffer, and 50 bytes of
    // content would end the stream without reaching the check above.
    if (filled > maxSize)
        throw FormatException("The gzip content exceeds the limit of " + std::to_string(maxSize) + " bytes.");
    content.resize(filled);
    return content;
}

} // namespace

GZipStorage::GZipStorage(std::shared_ptr<IStorage> storage, size_t maxUnzippedSize)
    : m_Storage(std::move(storage)), m_MaxUnzippedSize(maxUnzippedSize)
{
    if (!m_Storage)
        throw ArgumentNullException("storage");
}

bool GZipStorage::Exists(std::string_view name) const
{
    return m_Storage->Exists(name);
}

void GZipStorage::Write(std::string_view name, std::string_view data)
{
    WriteBytes(name, Utf8Bytes(data));
}

void GZipStorage::WriteBytes(std::string_view name, std::span<const uint8_t> data)
{
    m_Storage->WriteBytes(name, Zip(data));
}

std::string GZipStorage::Read(std::string_view name) const
{
    return UnzipText(m_Storage->ReadBytes(name), m_MaxUnzippedSize);
}

std::vector<uint8_t> GZipStorage::ReadBytes(std::string_view name) const
{
    return Unzip(m_Storage->ReadBytes(name), m_MaxUnzippedSize);
}

void GZipStorage::Delete(std::string_view name)
{
    m_Storage->Delete(name);
}

std::vector<uint8_t> GZipStorage::Zip(std::span<const uint8_t> bytes)
{
    // avail_in is a 32-bit count, and the whole content is given to deflate at once.
    if (bytes.size() > UINT_MAX)
        throw ArgumentOutOfRangeException("bytes");
    ZStream stream(ZStream::Mode::Deflate);
    // deflateBound gives the worst-case size for this stream's settings, which lets a single
    // Z_FINISH call complete. Empty content still yields a gzip header and trailer, so it reads
    // back as empty, whereas a blob of no bytes is refused by Inflate.
    std::vector<uint8_t> zipped(deflateBound(stream.Get(), static_cast<uLong>(bytes.size())));
    stream->next_in = const_cast<Bytef*>(bytes.data());
    stream->avail_in = static_cast<uInt>(bytes.size());
    stream->next_out = zipped.data();
    stream->avail_out = static_cast<uInt>(zipped.size());
    if (deflate(stream.Get(), Z_FINISH) != Z_STREAM_END)
        throw InvalidOperationException("zlib cannot compress the content");
    zipped.resize(stream->total_out);
    return zipped;
}

std::vector<uint8_t> GZipStorage::Unzip(std::span<const uint8_t> bytes, size_t maxSize)
{
    return Inflate<std::vector<uint8_t>>(bytes, maxSize);
}

std::string GZipStorage::UnzipText(std::span<const uint8_t> bytes, size_t maxSize)
{
    // The limit applies to the inflated bytes, before decoding.
    return DecodeUtf8(Inflate<std::string>(bytes, maxSize));
}

} // namespace Ostrel::Shared
