/*
 * Translates between QString and single-byte text through one table, which decoding indexes by
 * byte and encoding searches by character. The search for characters that cannot be held encodes
 * and decodes the text and reports what comes back different, so it follows the table by itself.
 */
#include "platform/Win1252.h"

namespace dmbj {
namespace {
// Code points of bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (kept as is).
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString DecodeWin1252(const char* bytes, int length) {
    QString s;
    s.reserve(length);
    for (int i = 0; i < length; ++i) {
        // Where char is signed, a byte from 0x80 up would be negative and miss the table without
        // this cast.
        auto b = static_cast<unsigned char>(bytes[i]);
        s.append(QChar(b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t(b)));
    }
    return s;
}

QString CharactersOutsideWin1252(const QString& text) {
    QString missing;
    // Each UTF-16 unit becomes one byte and one unit again, so both strings line up index by
    // index.
    const QString back = DecodeWin1252(EncodeWin1252(text, static_cast<int>(text.size())).constData(),
                                       static_cast<int>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (back.at(i) == text.at(i)) continue;
        // A letter outside the basic plane is two code units; it is named whole.
        QString c = text.at(i);
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) c += text.at(++i);
        if (!missing.contains(c)) missing += c;
    }
    return missing;
}

QByteArray EncodeWin1252(const QString& text, int length) {
    QByteArray out(length, ' ');
    int n = std::min<int>(length, static_cast<int>(text.size()));
    for (int i = 0; i < n; ++i) {
        char16_t c = text.at(i).unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            b = static_cast<char>(c);
        } else {
            // The euro sign, 0x20AC, is found at k = 0 and becomes byte 0x80.
            for (int k = 0; k < 32; ++k)
                if (kHigh[k] == c) { b = static_cast<char>(0x80 + k); break; }
        }
        out[i] = b;
    }
    return out;
}

}  // namespace dmbj
