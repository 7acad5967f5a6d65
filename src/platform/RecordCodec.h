#pragma once
// Field codecs of the fixed-length record files.
//
// A record type describes its layout once, in a template that visits every field with its byte offset:
//
//     template <class Self, class IO> static void Fields(Self& r, IO& io) {
//         io.Text(0, 30, r.Name);
//         io.I16(30, r.CasinoNumber);
//         io.I16Array(468, r.TableLimits);
//     }
//
// `RecordReader` fills the fields from bytes, `RecordWriter` stores them into bytes. Numbers are little-endian,
// text is single-byte Windows-1252 padded with blanks, arrays are element after element with the first index
// fastest (a flat std::array holds a multi-index array in exactly that order). Bytes that no field covers are
// left as they are in the buffer, so a record that keeps the buffer it was read from writes its reserved bytes
// back unchanged. Every access is bounds-checked against the buffer: a field past the end reads as zeros and
// is not written.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/Currency.h"
#include "platform/Win1252.h"

namespace dmbj {

class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : b_(bytes) {}

    // 16-bit fields may be held in memory as int16_t or as int.
    template <class T>
    void I16(int off, T& v) const { v = static_cast<T>(GetI16(off)); }
    template <class T>
    void I32(int off, T& v) const { v = static_cast<T>(GetI32(off)); }
    void R32(int off, float& v) const {
        std::uint32_t u = static_cast<std::uint32_t>(GetI32(off));
        std::memcpy(&v, &u, 4);
    }
    void Cur(int off, Currency& v) const { v = Currency::FromRaw(GetI64(off)); }
    void Text(int off, int len, QString& v) const;
    void Char(int off, char& v) const { v = Has(off, 1) ? b_[off] : '\0'; }
    void Byte(int off, std::uint8_t& v) const { v = Has(off, 1) ? static_cast<std::uint8_t>(b_[off]) : 0; }

    template <class T, std::size_t N>
    void I16Array(int off, std::array<T, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) I16(off + static_cast<int>(i) * 2, a[i]);
    }
    template <class T, std::size_t N>
    void I32Array(int off, std::array<T, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) I32(off + static_cast<int>(i) * 4, a[i]);
    }
    template <std::size_t N>
    void R32Array(int off, std::array<float, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) R32(off + static_cast<int>(i) * 4, a[i]);
    }
    template <std::size_t N>
    void CurArray(int off, std::array<Currency, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) Cur(off + static_cast<int>(i) * 8, a[i]);
    }
    template <std::size_t N>
    void CharArray(int off, std::array<char, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) Char(off + static_cast<int>(i), a[i]);
    }
    template <std::size_t N>
    void TextArray(int off, int len, std::array<QString, N>& a) const {
        for (std::size_t i = 0; i < N; ++i) Text(off + static_cast<int>(i) * len, len, a[i]);
    }

    std::int16_t GetI16(int off) const;
    std::int32_t GetI32(int off) const;
    std::int64_t GetI64(int off) const;

private:
    bool Has(int off, int n) const { return off >= 0 && off + n <= b_.size(); }
    const QByteArray& b_;
};

class RecordWriter {
public:
    explicit RecordWriter(QByteArray& bytes) : b_(bytes) {}

    template <class T>
    void I16(int off, const T& v) { PutI16(off, static_cast<std::int16_t>(v)); }
    template <class T>
    void I32(int off, const T& v) { PutI32(off, static_cast<std::int32_t>(v)); }
    void R32(int off, const float& v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        PutI32(off, static_cast<std::int32_t>(u));
    }
    void Cur(int off, const Currency& v) { PutI64(off, v.Raw()); }
    void Text(int off, int len, const QString& v);
    void Char(int off, const char& v) { if (Has(off, 1)) b_[off] = v; }
    void Byte(int off, const std::uint8_t& v) { if (Has(off, 1)) b_[off] = static_cast<char>(v); }

    template <class T, std::size_t N>
    void I16Array(int off, const std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) I16(off + static_cast<int>(i) * 2, a[i]);
    }
    template <class T, std::size_t N>
    void I32Array(int off, const std::array<T, N>& a) {
        for (std::size_t i = 0; i < N; ++i) I32(off + static_cast<int>(i) * 4, a[i]);
    }
    template <std::size_t N>
    void R32Array(int off, const std::array<float, N>& a) {
        for (std::size_t i = 0; i < N; ++i) R32(off + static_cast<int>(i) * 4, a[i]);
    }
    template <std::size_t N>
    void CurArray(int off, const std::array<Currency, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Cur(off + static_cast<int>(i) * 8, a[i]);
    }
    template <std::size_t N>
    void CharArray(int off, const std::array<char, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Char(off + static_cast<int>(i), a[i]);
    }
    template <std::size_t N>
    void TextArray(int off, int len, const std::array<QString, N>& a) {
        for (std::size_t i = 0; i < N; ++i) Text(off + static_cast<int>(i) * len, len, a[i]);
    }

    void PutI16(int off, std::int16_t v);
    void PutI32(int off, std::int32_t v);
    void PutI64(int off, std::int64_t v);

private:
    bool Has(int off, int n) const { return off >= 0 && off + n <= b_.size(); }
    QByteArray& b_;
};

// Decodes a record type that has `static constexpr int Size`, a `QByteArray Raw` member and a `Fields` template.
template <class R>
R DecodeRecord(const QByteArray& bytes) {
    R r{};
    r.Raw = bytes;
    r.Raw.resize(R::Size, '\0');
    RecordReader rd(r.Raw);
    R::Fields(r, rd);
    return r;
}

// Encodes a record over the bytes it was read from (zeros for a record made in memory).
template <class R>
QByteArray EncodeRecord(const R& r) {
    QByteArray out = r.Raw;
    out.resize(R::Size, '\0');
    RecordWriter wr(out);
    R::Fields(r, wr);
    return out;
}

}  // namespace dmbj
