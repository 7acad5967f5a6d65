/*
 * Assembles each number byte by byte, so the result does not depend on the machine's own byte
 * order. A record's Fields template calls these methods with fixed offsets; no position is kept
 * between calls, so fields may be visited in any order.
 */
#include "platform/RecordCodec.h"

namespace dmbj {

std::int16_t RecordReader::GetI16(int off) const {
    if (!Has(off, 2)) return 0;
    auto p = reinterpret_cast<const unsigned char*>(b_.constData()) + off;
    // Unsigned bytes keep a low byte of 0x80 or more from sign-extending over the high one: 80 01
    // gives 0x0180, which is 384.
    return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

std::int32_t RecordReader::GetI32(int off) const {
    if (!Has(off, 4)) return 0;
    auto p = reinterpret_cast<const unsigned char*>(b_.constData()) + off;
    std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
                      (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

std::int64_t RecordReader::GetI64(int off) const {
    if (!Has(off, 8)) return 0;
    // Without the step through uint32_t, a low half with its top bit set would fill the high half
    // with ones.
    std::uint64_t lo = static_cast<std::uint32_t>(GetI32(off));
    std::uint64_t hi = static_cast<std::uint32_t>(GetI32(off + 4));
    return static_cast<std::int64_t>(lo | (hi << 32));
}

void RecordReader::Text(int off, int len, QString& v) const {
    if (off < 0 || len <= 0) { v.clear(); return; }
    // Text cut off by the buffer's end keeps what is there: 5 bytes at offset 28 of 30 give 2,
    // then three zero bytes.
    int avail = std::max(0, std::min<int>(len, static_cast<int>(b_.size()) - off));
    QByteArray bytes(b_.constData() + off, avail);
    bytes.append(QByteArray(len - avail, '\0'));
    v = DecodeWin1252(bytes.constData(), len);
}

void RecordWriter::PutI16(int off, std::int16_t v) {
    if (!Has(off, 2)) return;
    auto u = static_cast<std::uint16_t>(v);
    b_[off] = static_cast<char>(u & 0xFF);
    b_[off + 1] = static_cast<char>(u >> 8);
}

void RecordWriter::PutI32(int off, std::int32_t v) {
    if (!Has(off, 4)) return;
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b_[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void RecordWriter::PutI64(int off, std::int64_t v) {
    if (!Has(off, 8)) return;
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) b_[off + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

void RecordWriter::Text(int off, int len, const QString& v) {
    // Unlike in reading, a field that fits only in part is not written at all.
    if (off < 0 || len <= 0 || !Has(off, len)) return;
    QByteArray bytes = EncodeWin1252(v, len);
    std::memcpy(b_.data() + off, bytes.constData(), static_cast<std::size_t>(len));
}

}  // namespace dmbj
