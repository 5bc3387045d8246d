#pragma once

#include "Shared/Storage/IStorage.h"

#include <memory>

namespace Ostrel::Shared
{

// Compresses every content into one gzip member on its way to the inner store and inflates it on
// its way back. Inflating stops at a size limit, so a damaged or hostile payload cannot exhaust
// memory: a content over the limit is an error, never a partial result.
class GZipStorage : public IStorage
{
public:
    static constexpr size_t DEFAULT_MAX_UNZIPPED_SIZE = size_t{64} * 1024 * 1024;

    explicit GZipStorage(std::shared_ptr<IStorage> storage,
                         size_t maxUnzippedSize = DEFAULT_MAX_UNZIPPED_SIZE);

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;

    // One gzip member holding all of bytes, at the compressor's default level.
    static std::vector<uint8_t> Zip(std::span<const uint8_t> bytes);
    // The whole content of a gzip stream (one member or several in a row). FormatException when
    // the bytes are not a whole gzip stream or inflate to more than maxSize bytes.
    static std::vector<uint8_t> Unzip(std::span<const uint8_t> bytes,
                                      size_t maxSize = DEFAULT_MAX_UNZIPPED_SIZE);
    // The same content as UTF-8 text, inflated and decoded in one buffer.
    static std::string UnzipText(std::span<const uint8_t> bytes, size_t maxSize = DEFAULT_MAX_UNZIPPED_SIZE);

private:
    std::shared_ptr<IStorage> m_Storage;
    size_t m_MaxUnzippedSize;
};

} // namespace Ostrel::Shared
