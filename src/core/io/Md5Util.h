// MD5 digests as upper-case hexadecimal text. Byte arrays travel as strings.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace yard::Md5Util {

/// Digests are written in upper case.
inline constexpr char HEX_CHAR[] = "0123456789ABCDEF";

std::string Md5Sum(std::string_view bytes);
/// From the stream's position to its end.
std::string Md5Sum(std::istream& inputStream);
/// Empty, after an error entry, when the file cannot be read.
std::string Md5SumFile(const std::filesystem::path& path);
std::string ToHexStr(std::string_view bytes);

// The comparisons ignore letter case.
bool CheckMd5(std::string_view bytes, std::string_view md5);
bool CheckMd5(std::istream& inputStream, std::string_view md5);
/// A file that cannot be read matches nothing.
bool CheckMd5File(const std::filesystem::path& path, std::string_view md5);
bool CompareMd5(std::string_view m1, std::string_view m2);

}  // namespace yard::Md5Util
