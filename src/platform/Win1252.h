#pragma once
// Single-byte text of the record files: Windows-1252 to and from QString.
#include <QByteArray>
#include <QString>

namespace dmbj {

QString DecodeWin1252(const char* bytes, int length);
// Encodes text into exactly `length` bytes, padded on the right with blanks; characters that the code page
// lacks become '?'.
QByteArray EncodeWin1252(const QString& text, int length);
// The characters of `text` that the code page lacks, each once, in their order (empty when it can hold them all).
QString CharactersOutsideWin1252(const QString& text);

}  // namespace dmbj
