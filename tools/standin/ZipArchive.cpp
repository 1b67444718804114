#include "ZipArchive.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr quint32 kLocalHeader = 0x04034b50;
constexpr quint32 kCentralHeader = 0x02014b50;
constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr int kEndRecordSize = 22;
constexpr int kCentralSize = 46;
constexpr int kLocalSize = 30;
constexpr quint16 kUtf8Names = 0x0800;

quint16 read16(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 read32(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

std::optional<QByteArray> inflateRaw(const QByteArray& input, qint64 expected, qint64 limit)
{
    if (expected > limit)
        return std::nullopt;
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    out.reserve(int(expected));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    char buffer[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        if (out.size() > limit) {
            status = Z_DATA_ERROR;
            break;
        }
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

QByteArray deflateRaw(const QByteArray& input)
{
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(input.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

quint32 checksum(const QByteArray& data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

} // namespace

namespace ZipArchive {

std::optional<QList<Entry>> read(const QByteArray& archive, qint64 maxEntryBytes)
{
    const qint64 size = archive.size();
    qint64 end = -1;
    for (qint64 at = size - kEndRecordSize; at >= 0 && at >= size - kEndRecordSize - 0xFFFF; --at) {
        if (read32(archive, at) == kEndOfDirectory) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return std::nullopt;
    const int count = read16(archive, end + 10);
    qint64 at = read32(archive, end + 16);
    QList<Entry> entries;
    for (int i = 0; i < count; ++i) {
        if (at < 0 || at + kCentralSize > size || read32(archive, at) != kCentralHeader)
            return std::nullopt;
        const quint16 method = read16(archive, at + 10);
        const quint32 crc = read32(archive, at + 16);
        const quint32 compressed = read32(archive, at + 20);
        const quint32 plain = read32(archive, at + 24);
        const quint16 nameLength = read16(archive, at + 28);
        const quint16 extraLength = read16(archive, at + 30);
        const quint16 commentLength = read16(archive, at + 32);
        const qint64 local = read32(archive, at + 42);
        if (at + kCentralSize + nameLength > size)
            return std::nullopt;
        const QByteArray rawName = archive.mid(at + kCentralSize, nameLength);
        const bool utf8 = read16(archive, at + 8) & kUtf8Names;
        at += kCentralSize + nameLength + extraLength + commentLength;

        // The local header may carry its own extra field; only its lengths are trusted from it.
        if (local + kLocalSize > size || read32(archive, local) != kLocalHeader)
            return std::nullopt;
        const qint64 dataAt = local + kLocalSize + read16(archive, local + 26) + read16(archive, local + 28);
        if (dataAt + qint64(compressed) > size)
            return std::nullopt;
        const QByteArray stored = archive.mid(dataAt, compressed);
        Entry entry;
        entry.name = utf8 ? QString::fromUtf8(rawName) : QString::fromLatin1(rawName);
        if (method == 0) {
            if (qint64(compressed) > maxEntryBytes)
                return std::nullopt;
            entry.data = stored;
        } else if (method == 8) {
            std::optional<QByteArray> inflated = inflateRaw(stored, plain, maxEntryBytes);
            if (!inflated)
                return std::nullopt;
            entry.data = *inflated;
        } else {
            return std::nullopt;
        }
        if (checksum(entry.data) != crc)
            return std::nullopt;
        entries.append(entry);
    }
    return entries;
}

QByteArray write(const QList<Entry>& entries)
{
    QByteArray out;
    QByteArray directory;
    for (const Entry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray packed = deflateRaw(entry.data);
        const quint32 crc = checksum(entry.data);
        const quint32 offset = quint32(out.size());
        const auto header = [&](QByteArray& to, bool central) {
            put32(to, central ? kCentralHeader : kLocalHeader);
            if (central)
                put16(to, 20);
            put16(to, 20);
            put16(to, kUtf8Names);
            put16(to, 8);
            put16(to, 0);
            put16(to, 0x21);
            put32(to, crc);
            put32(to, quint32(packed.size()));
            put32(to, quint32(entry.data.size()));
            put16(to, quint16(name.size()));
            put16(to, 0);
            if (central) {
                put16(to, 0);
                put16(to, 0);
                put16(to, 0);
                put32(to, 0);
                put32(to, offset);
            }
            to.append(name);
        };
        header(out, false);
        out.append(packed);
        header(directory, true);
    }
    const quint32 directoryAt = quint32(out.size());
    out.append(directory);
    put32(out, kEndOfDirectory);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

} // namespace ZipArchive
