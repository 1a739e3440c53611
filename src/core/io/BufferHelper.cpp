/*
 * Appends values to one byte store and takes them off again in the order written. The read
 * position never passes the write position, nor that the store's size; bytes between the two are
 * unread. Consuming reads go through _Take, which checks before it moves the read position.
 * Reading frees no room by itself: FormationBuffer does, by moving the unread bytes to the front.
 */
#include "core/io/BufferHelper.h"

#include <algorithm>

#include "engine/system/Error.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

constexpr char kTooShort[] = "Buffer is not have enough content.";

}  // namespace

void BufferHelper::WriteData(ByteSpan bytes) {
    WriteData(static_cast<std::int32_t>(bytes.size()));
    WriteRawData(bytes);
}

void BufferHelper::WriteData(std::string_view text) {
    WriteData(ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void BufferHelper::WriteRawData(ByteSpan buf) {
    // Growth leaves as much spare room as was just written: at 1,000 of 1,024, adding 100 resizes
    // to 1,200 and ends at 1,100. `buf` must not view this store, since the resize may move it.
    if (SpareCapacity() < buf.size()) m_buffer.resize(m_iWrite + 2 * buf.size());
    std::ranges::copy(buf, m_buffer.begin() + m_iWrite);
    WriteSize(buf.size());
}

void BufferHelper::WriteBuffer(ByteSpan data, std::size_t size) {
    if (size > data.size()) throw Error(fmt::format("cannot write {} bytes of {}", size, data.size()));
    WriteRawData(data.first(size));
}

std::optional<BufferHelper::Bytes> BufferHelper::ReadBytes() {
    const std::int32_t length = ReadInt32();
    if (length <= 0) return std::nullopt;
    // Throws where Read would answer nothing, so an empty answer can only mean a length of 0 or
    // less.
    _Expect(length);
    return Read(length);
}

std::string BufferHelper::ReadStr() {
    const ByteSpan bytes = _Take(ReadInt32());
    return {bytes.begin(), bytes.end()};
}

std::optional<BufferHelper::Bytes> BufferHelper::Read(int size, int offset) {
    // Each is tested alone so that a negative one cannot hide in the sum, which is taken in 64
    // bits against overflow. Nothing is consumed on failure.
    if (!_Has(size) || !_Has(offset) || !_Has(std::int64_t{size} + offset)) return std::nullopt;
    _Take(offset);
    const ByteSpan bytes = _Take(size);
    return Bytes(bytes.begin(), bytes.end());
}

std::optional<BufferHelper::Bytes> BufferHelper::GetCopyOfContent() const {
    if (Unread().empty()) return std::nullopt;
    return Bytes(Unread().begin(), Unread().end());
}

std::size_t BufferHelper::GetSendBuffer(const Bytes*& sendBuffer) const {
    const std::size_t length = GetSendBuffeLength();
    sendBuffer = length > 0 ? &m_buffer : nullptr;
    return length;
}

void BufferHelper::FormationBuffer() {
    std::shift_left(m_buffer.begin(), m_buffer.begin() + m_iWrite, m_iRead);
    m_iWrite -= m_iRead;
    m_iRead = 0;
    // With everything read, the shift moves nothing and this fill alone clears the store.
    std::fill(m_buffer.begin() + m_iWrite, m_buffer.end(), 0);
}

void BufferHelper::ClearBuffer() {
    m_iRead = m_iWrite;
    FormationBuffer();
}

void BufferHelper::InitBuffer(Bytes buffer, std::size_t size, std::size_t writeIndex, std::size_t readIndex) {
    // Checked before any change, so a throw leaves the buffer as it was.
    if (readIndex > writeIndex || writeIndex > size) throw Error("the positions lie outside the buffer");
    m_buffer = std::move(buffer);
    m_buffer.resize(size);
    m_iWrite = writeIndex;
    m_iRead = readIndex;
    SizeChanged();
}

bool BufferHelper::_Has(std::int64_t size) const {
    const bool has = size >= 0 && size <= std::ssize(Unread());
    if (!has) Log::Error(kTooShort);
    return has;
}

void BufferHelper::_Expect(std::int64_t size) const {
    if (!_Has(size)) throw Error(kTooShort);
}

// The view points into the store, so copy from it before the next write or FormationBuffer.
BufferHelper::ByteSpan BufferHelper::_Take(std::int64_t size) {
    _Expect(size);
    const ByteSpan bytes = Unread().first(size);
    m_iRead += size;
    return bytes;
}

}  // namespace yard
