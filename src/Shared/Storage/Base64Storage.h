#pragma once

#include "Shared/Storage/IStorage.h"

#include <memory>

namespace Ostrel::Shared
{

// Keeps every content as Base64 text in the inner store (through its text operations).
class Base64Storage : public IStorage
{
public:
    explicit Base64Storage(std::shared_ptr<IStorage> storage);

    bool Exists(std::string_view name) const override;
    void Write(std::string_view name, std::string_view data) override;
    void WriteBytes(std::string_view name, std::span<const uint8_t> data) override;
    std::string Read(std::string_view name) const override;
    std::vector<uint8_t> ReadBytes(std::string_view name) const override;
    void Delete(std::string_view name) override;

    // Standard alphabet, "=" fill at the end, no line breaks.
    static std::string ToBase64(std::span<const uint8_t> bytes);
    // The inverse; blanks, tabs and line breaks are skipped. FormatException for any other
    // character outside the alphabet, misplaced fill, or a length that is not a multiple of 4.
    static std::vector<uint8_t> FromBase64(std::string_view text);
    // The decoded bytes as UTF-8 text, decoded in one buffer.
    static std::string FromBase64Text(std::string_view text);

private:
    std::shared_ptr<IStorage> m_Storage;
};

} // namespace Ostrel::Shared
