/*
 * Computes MD5 digests of memory, streams and files, and compares them with expected ones as
 * hexadecimal text. Each source is first gathered into one block of bytes and hashed in a single
 * call, so a large stream or file is held in memory whole.
 */
#include "core/io/Md5Util.h"

#include <openssl/evp.h>

#include <istream>
#include <iterator>

#include "core/helpers/StringEx.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace yard::Md5Util {

std::string Md5Sum(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr)) {
        throw Error("MD5 is not available");
    }
    // `length` is 16 for MD5, giving 32 characters. It must be passed along because a digest may
    // contain zero bytes.
    return ToHexStr({reinterpret_cast<const char*>(digest), length});
}

std::string Md5Sum(std::istream& inputStream) {
    // Stream buffer iterators take the bytes raw, whereas formatted extraction would skip white
    // space.
    return Md5Sum(std::string(std::istreambuf_iterator<char>(inputStream), {}));
}

std::string Md5SumFile(const std::filesystem::path& path) {
    // An empty file still has a digest, so an empty result can only mean a failed read.
    if (const auto content = Files::Read(path)) return Md5Sum(*content);
    Log::Error("cannot read {}", path.string());
    return {};
}

std::string ToHexStr(std::string_view bytes) {
    std::string text;
    text.reserve(2 * bytes.size());
    // Must be unsigned: a negative `char` would index outside `HEX_CHAR`. The high half goes
    // first, so byte 175 becomes "AF".
    for (const unsigned char byte : bytes) {
        text += HEX_CHAR[byte >> 4];
        text += HEX_CHAR[byte & 0xF];
    }
    return text;
}

bool CheckMd5(std::string_view bytes, std::string_view md5) {
    return CompareMd5(Md5Sum(bytes), md5);
}

bool CheckMd5(std::istream& inputStream, std::string_view md5) {
    return CompareMd5(Md5Sum(inputStream), md5);
}

bool CheckMd5File(const std::filesystem::path& path, std::string_view md5) {
    const std::string digest = Md5SumFile(path);
    // Without the emptiness test, an unreadable file would match an empty `md5`.
    return !digest.empty() && CompareMd5(digest, md5);
}

bool CompareMd5(std::string_view m1, std::string_view m2) {
    return StringEx::EqualsIgnoreCase(m1, m2);
}

}  // namespace yard::Md5Util
