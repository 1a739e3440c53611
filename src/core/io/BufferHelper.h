// A growable buffer for flat little-endian messages. Texts, byte arrays and lists carry a 32-bit length.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace yard {

/// A typed read of more than is there logs an error, throws an `Error` and allocates nothing.
class BufferHelper final {
    static_assert(std::endian::native == std::endian::little);

public:
    using Bytes = std::vector<std::uint8_t>;
    using ByteSpan = std::span<const std::uint8_t>;
    static constexpr int DEFAULT_BUFFER_SIZE = 1024;
    static constexpr std::uint8_t FALSE_BYTE = 0;
    static constexpr std::uint8_t TRUE_BYTE = 1;

    explicit BufferHelper(int bufferSize = DEFAULT_BUFFER_SIZE) : m_buffer(std::max(bufferSize, 0)) {}
    /// All of `content` counts as written.
    explicit BufferHelper(Bytes content) : m_buffer(std::move(content)), m_iWrite(m_buffer.size()) {}

    const Bytes& ByteBuffer() const { return m_buffer; }
    std::size_t WriteIndex() const { return m_iWrite; }
    std::size_t ReadIndex() const { return m_iRead; }
    std::size_t Capacity() const { return m_buffer.size(); }
    std::size_t SpareCapacity() const { return Capacity() - m_iWrite; }
    /// How many bytes are unread.
    std::size_t GetSendBuffeLength() const { return m_iWrite - m_iRead; }

    /// A character is one UTF-16 unit, `char16_t`: a plain `char` would write one byte that `ReadChar` reads as two.
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::same_as<T, char>)void WriteData(T value) {
        WriteRawData({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    void WriteData(ByteSpan bytes);
    void WriteData(std::string_view text);
    // These two write no length.
    void WriteRawData(ByteSpan buf);
    void WriteBuffer(ByteSpan data, std::size_t size);

    std::int16_t ReadInt16() { return _Read<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return _Read<std::uint16_t>(); }
    std::int32_t ReadInt32() { return _Read<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return _Read<std::uint32_t>(); }
    std::int64_t ReadInt64() { return _Read<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return _Read<std::uint64_t>(); }
    float ReadFloat() { return _Read<float>(); }
    double ReadDouble() { return _Read<double>(); }
    std::uint8_t ReadByte() { return _Read<std::uint8_t>(); }
    char16_t ReadChar() { return _Read<char16_t>(); }
    bool ReadBool() { return ReadByte() == TRUE_BYTE; }
    /// Nothing for a length of 0 or less.
    std::optional<Bytes> ReadBytes();
    std::string ReadStr();

    std::vector<std::int32_t> ReadInt32List() { return _ReadList(&BufferHelper::ReadInt32); }
    std::vector<float> ReadFloatList() { return _ReadList(&BufferHelper::ReadFloat); }
    std::vector<std::string> ReadStrList() { return _ReadList(&BufferHelper::ReadStr); }

    /// The count comes from the buffer; `count` is not used.
    template <class T>
    std::vector<T> ReadEnumList([[maybe_unused]] int count = 0) {
        std::vector<T> list;
        for (const std::int32_t number : ReadInt32List()) list.push_back(static_cast<T>(number));
        return list;
    }

    /// Skips `offset` bytes first. Nothing, after an error entry, when there are too few.
    std::optional<Bytes> Read(int size, int offset = 0);
    /// The unread bytes, which stay unread.
    ByteSpan Unread() const { return ByteSpan(m_buffer).subspan(m_iRead, GetSendBuffeLength()); }
    std::optional<Bytes> GetCopyOfContent() const;
    /// How many bytes are unread; `sendBuffer` is the store itself, where they begin at `ReadIndex`, or null when
    /// there are none. Nothing is consumed.
    std::size_t GetSendBuffer(const Bytes*& sendBuffer) const;
    /// Consumes every unread byte.
    Bytes GetSendBuffer() { return *Read(static_cast<int>(GetSendBuffeLength())); }
    /// Moves the unread bytes to the start, and zeroes the rest.
    void FormationBuffer();
    void ClearBuffer();

private:
    /// For bytes placed into the store directly.
    void WriteSize(std::size_t size) { m_iWrite += size; }
    void SizeChanged() {}
    /// Adopts a store of `size` bytes with its positions.
    void InitBuffer(Bytes buffer, std::size_t size, std::size_t writeIndex, std::size_t readIndex);
    bool _Has(std::int64_t size) const;
    void _Expect(std::int64_t size) const;
    ByteSpan _Take(std::int64_t size);

    template <class T>
    T _Read() {
        T value;
        std::memcpy(&value, _Take(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    std::vector<T> _ReadList(T (BufferHelper::*readItem)()) {
        constexpr std::int64_t kSmallestItem = 4;
        const std::int32_t count = ReadInt32();
        _Expect(count * kSmallestItem);
        std::vector<T> list(count);
        for (T& item : list) item = (this->*readItem)();
        return list;
    }

    Bytes m_buffer;
    std::size_t m_iRead = 0;
    std::size_t m_iWrite = 0;
};

}  // namespace yard
