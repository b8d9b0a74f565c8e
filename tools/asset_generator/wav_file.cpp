#include "wav_file.h"

#include "little_endian.h"

namespace assets {

QByteArray wav_from_samples(const std::vector<qint16>& interleaved) {
    constexpr quint16 pcm_format = 1;
    constexpr quint16 block_align = wav_channels * wav_bits_per_sample / 8;
    const quint32 data_size = quint32(interleaved.size() * sizeof(qint16));
    QByteArray bytes;
    bytes.reserve(int(44 + data_size));
    bytes.append("RIFF", 4);
    append_u32(bytes, 36 + data_size);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    append_u32(bytes, 16);
    append_u16(bytes, pcm_format);
    append_u16(bytes, wav_channels);
    append_u32(bytes, wav_sample_rate);
    append_u32(bytes, wav_sample_rate * block_align);
    append_u16(bytes, block_align);
    append_u16(bytes, wav_bits_per_sample);
    bytes.append("data", 4);
    append_u32(bytes, data_size);
    for (qint16 sample : interleaved) append_u16(bytes, quint16(sample));
    return bytes;
}

}  // namespace assets
