// Each stage of the save chain (gzip, AES, Base64) on a 1 MB save-like text, written and read,
// beside the plain library call on the same bytes: zlib's compress/uncompress and OpenSSL's EVP
// loop and Base64 block codec. Every peer makes a fresh output buffer, as a stage must.
#include "Shared/Storage/AesCryptoUtils.h"
#include "Shared/Storage/Base64Storage.h"
#include "Shared/Storage/GZipStorage.h"
#include "Shared/Storage/MemoryStorage.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

namespace
{

using namespace Ostrel::Shared;
using Ostrel::AesCryptoUtils;
using Bytes = std::vector<uint8_t>;

// Exactly 1048576 bytes; CountBytes uses it as the size of one iteration's work, so the text must
// have this length.
constexpr size_t TEXT_SIZE = 1 << 20;
constexpr const char* NAME = "User.World.json";

// A JSON document shaped like a world save: towns with docks, levels, big numbers and dates.
const std::string& SaveLikeText()
{
    // Built on the first call and kept, so later calls return the same string by reference.
    static const std::string text = []
    {
        std::string json = "{\"Towns\":[";
        // A fixed seed gives the same text on every run, so timings can be compared.
        uint32_t seed = 12345;
        const auto next = [&seed]
        {
            // Unsigned arithmetic wraps modulo 2^32. The shift drops the low bits, which repeat
            // quickly in such a generator, and leaves values from 0 to 16777215.
            seed = seed * 1103515245u + 12345u;
            return seed >> 8;
        };
        for (int32_t town = 0; json.size() < TEXT_SIZE - 400; ++town)
        {
            json += "{\"ID\":" + std::to_string(4096 * (town + 1)) + ",\"Docks\":[";
            // The single random digits keep each date field at two digits: months 01 to 09, days
            // 10 to 19, hours 00 to 09 and minutes 40 to 49.
            for (int32_t dock = 0; dock < 12; ++dock)
                json += "{\"Level\":" + std::to_string(next() % 400) + ",\"Cargo\":\"" +
                        std::to_string(next() % 1000) + "." + std::to_string(next() % 100) +
                        "M\",\"Status\":" + std::to_string(next() % 6) + ",\"RebuildTimeEnd\":\"2024-0" +
                        std::to_string(1 + next() % 9) + "-1" + std::to_string(next() % 10) + "T0" +
                        std::to_string(next() % 10) + ":4" + std::to_string(next() % 10) +
                        ":00Z\",\"Ship\":{\"UID\":" + std::to_string(next()) +
                        ",\"NameID\":" + std::to_string(80000000 + next() % 999999) + "}},";
            // Turns the comma after the last dock into the closing bracket, which needs at least
            // one dock in the town.
            json.back() = ']';
            json += "},";
        }
        // The same swap for the last town; with no towns it would overwrite the opening bracket
        // instead.
        json.back() = ']';
        json += "}";
        // Pads with spaces or cuts the tail, so the length is TEXT_SIZE wherever the last town
        // ended.
        json.resize(TEXT_SIZE, ' ');
        return json;
    }();
    return text;
}

Bytes TextBytes()
{
    // Makes a full copy on each call, so the benchmarks call it before their loops to keep the
    // copy out of the timing.
    const std::string& text = SaveLikeText();
    return {text.begin(), text.end()};
}

const Bytes& AesKey()
{
    // 16 bytes, the key length that EVP_aes_128_cbc in RawAes reads; both sides of the AES
    // comparison use this key.
    static const Bytes key(16, 0x42);
    return key;
}

void CountBytes(benchmark::State& state)
{
    // Counts the plain text's bytes in both directions, not the zipped or encoded size, so the
    // rates of all stages compare directly. Each iteration must handle the text exactly once.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(TEXT_SIZE));
}

// ---- gzip ----------------------------------------------------------------------------------

void GZip_Write_Ours(benchmark::State& state)
{
    // Memory sits beneath the gzip stage, so no disk time is measured. Each iteration writes the
    // same name again.
    GZipStorage storage(std::make_shared<MemoryStorage>());
    for (auto _ : state)
        storage.Write(NAME, SaveLikeText());
    CountBytes(state);
}

void GZip_Write_ZlibCompress(benchmark::State& state)
{
    const Bytes text = TextBytes();
    for (auto _ : state)
    {
        // Holds the buffer's capacity going in and the compressed size coming out, so it must be
        // set again in each iteration. compressBound gives the worst case, which may exceed the
        // input size.
        uLongf length = compressBound(text.size());
        Bytes out(length);
        compress(out.data(), &length, text.data(), text.size());
        out.resize(length);
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}

void GZip_Read_Ours(benchmark::State& state)
{
    GZipStorage storage(std::make_shared<MemoryStorage>());
    // Written once ahead of the loop, so only the read is timed.
    storage.Write(NAME, SaveLikeText());
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.Read(NAME));
    CountBytes(state);
}

void GZip_Zip_Codec(benchmark::State& state)
{
    const Bytes text = TextBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(GZipStorage::Zip(text));
    CountBytes(state);
}

void GZip_Unzip_Codec(benchmark::State& state)
{
    const Bytes zipped = GZipStorage::Zip(TextBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(GZipStorage::Unzip(zipped));
    CountBytes(state);
}

void GZip_Read_ZlibUncompress(benchmark::State& state)
{
    const Bytes text = TextBytes();
    uLongf zippedLength = compressBound(text.size());
    Bytes zipped(zippedLength);
    compress(zipped.data(), &zippedLength, text.data(), text.size());
    zipped.resize(zippedLength);
    for (auto _ : state)
    {
        // The zlib stream doesn't give its unpacked size to uncompress, so the caller must supply
        // a buffer that is large enough; here the original length is known.
        uLongf length = text.size();
        Bytes out(length);
        uncompress(out.data(), &length, zipped.data(), zipped.size());
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}

// ---- AES -----------------------------------------------------------------------------------

Bytes RawAes(const Bytes& input, const uint8_t* iv, int encrypt)
{
    // One routine for both directions: encrypt is 1 to encrypt and 0 to decrypt. CBC padding adds
    // 1 to 16 bytes, so the 1048576-byte text, already a multiple of 16, grows by a whole block to
    // 1048592.
    Bytes out(input.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, AesKey().data(), iv, encrypt);
    int length = 0;
    int last = 0;
    EVP_CipherUpdate(context, out.data(), &length, input.data(), static_cast<int>(input.size()));
    // Must follow the update and write right after its output. When encrypting it adds the padded
    // last block; when decrypting it checks and strips the padding.
    EVP_CipherFinal_ex(context, out.data() + length, &last);
    EVP_CIPHER_CTX_free(context);
    // For the text, encrypting gives 1048576 + 16 bytes, and decrypting that gives 1048576 + 0.
    out.resize(static_cast<size_t>(length + last));
    return out;
}

void Aes_Encrypt_Ours(benchmark::State& state)
{
    const Bytes text = TextBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(AesCryptoUtils::AesEncrypt(text, AesKey()));
    CountBytes(state);
}

void Aes_Encrypt_EvpLoop(benchmark::State& state)
{
    const Bytes text = TextBytes();
    uint8_t iv[16];
    for (auto _ : state)
    {
        // A fresh IV is drawn inside the loop, so its cost counts as part of each encryption.
        RAND_bytes(iv, sizeof iv);
        benchmark::DoNotOptimize(RawAes(text, iv, 1));
    }
    CountBytes(state);
}

void Aes_Decrypt_Ours(benchmark::State& state)
{
    const Bytes crypted = AesCryptoUtils::AesEncrypt(TextBytes(), AesKey());
    for (auto _ : state)
        benchmark::DoNotOptimize(AesCryptoUtils::AesDecrypt(crypted, AesKey()));
    CountBytes(state);
}

void Aes_Decrypt_EvpLoop(benchmark::State& state)
{
    const Bytes crypted = AesCryptoUtils::AesEncrypt(TextBytes(), AesKey());
    // The first 16 bytes of the encrypted data serve as the IV and the rest as ciphertext. The
    // split is made once, outside the timing.
    const Bytes body(crypted.begin() + 16, crypted.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(RawAes(body, crypted.data(), 0));
    CountBytes(state);
}

// ---- Base64 --------------------------------------------------------------------------------

void Base64_Write_Ours(benchmark::State& state)
{
    const Bytes text = TextBytes();
    Base64Storage storage(std::make_shared<MemoryStorage>());
    for (auto _ : state)
        storage.WriteBytes(NAME, text);
    CountBytes(state);
}

void Base64_Write_EvpEncodeBlock(benchmark::State& state)
{
    const Bytes text = TextBytes();
    for (auto _ : state)
    {
        // Four characters for each three bytes begun, plus one for the terminating NUL that
        // EVP_EncodeBlock writes: 1048578 / 3 * 4 + 1 = 1398105.
        std::string out((text.size() + 2) / 3 * 4 + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), text.data(),
                                           static_cast<int>(text.size()));
        // The returned length leaves out the NUL, so this trims it.
        out.resize(static_cast<size_t>(length));
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}

void Base64_Read_Ours(benchmark::State& state)
{
    Base64Storage storage(std::make_shared<MemoryStorage>());
    // Stored once before timing, so the loop measures reads alone.
    storage.WriteBytes(NAME, TextBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.ReadBytes(NAME));
    CountBytes(state);
}

void Base64_Encode_Codec(benchmark::State& state)
{
    const Bytes text = TextBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Storage::ToBase64(text));
    CountBytes(state);
}

void Base64_Decode_Codec(benchmark::State& state)
{
    const std::string encoded = Base64Storage::ToBase64(TextBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Storage::FromBase64(encoded));
    CountBytes(state);
}

void Base64_Read_EvpDecodeBlock(benchmark::State& state)
{
    const std::string encoded = Base64Storage::ToBase64(TextBytes());
    for (auto _ : state)
    {
        // Three bytes for each four characters. EVP_DecodeBlock writes padding out as zero bytes,
        // so 1398104 padded characters give 1048578 bytes, two more than the text.
        Bytes out(encoded.size() / 4 * 3);
        benchmark::DoNotOptimize(EVP_DecodeBlock(out.data(),
                                                 reinterpret_cast<const unsigned char*>(encoded.data()),
                                                 static_cast<int>(encoded.size())));
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}

} // namespace

// Benchmarks run in the order registered, so each stage's storage call, bare codec and library
// peer are listed together.
BENCHMARK(GZip_Write_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(GZip_Zip_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(GZip_Write_ZlibCompress)->Unit(benchmark::kMillisecond);
BENCHMARK(GZip_Read_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(GZip_Unzip_Codec)->Unit(benchmark::kMillisecond);
BENCHMARK(GZip_Read_ZlibUncompress)->Unit(benchmark::kMillisecond);
// AES and Base64 report in microseconds, gzip in milliseconds.
BENCHMARK(Aes_Encrypt_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Aes_Encrypt_EvpLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(Aes_Decrypt_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Aes_Decrypt_EvpLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Write_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Encode_Codec)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Write_EvpEncodeBlock)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Read_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Decode_Codec)->Unit(benchmark::kMicrosecond);
BENCHMARK(Base64_Read_EvpDecodeBlock)->Unit(benchmark::kMicrosecond);
