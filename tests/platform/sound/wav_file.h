#pragma once
// Small generated WAV files for the cue tests: mono, signed 16-bit PCM at 44,100 Hz.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace wav_file {

inline void append_le32(QByteArray& out, std::uint32_t value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline void append_le16(QByteArray& out, std::uint16_t value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

// A tone of `sample_count` samples.
inline QByteArray tone(std::uint32_t sample_count) {
    constexpr std::uint32_t rate = 44100;
    const std::uint32_t data_bytes = sample_count * 2;
    QByteArray out("RIFF");
    append_le32(out, 36 + data_bytes);
    out.append("WAVEfmt ");
    append_le32(out, 16);
    append_le16(out, 1);         // PCM
    append_le16(out, 1);         // mono
    append_le32(out, rate);
    append_le32(out, rate * 2);  // bytes per second
    append_le16(out, 2);         // bytes per frame
    append_le16(out, 16);        // bits per sample
    out.append("data");
    append_le32(out, data_bytes);
    for (std::uint32_t i = 0; i < sample_count; ++i) {
        const double value = 8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        append_le16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}

inline bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace wav_file
