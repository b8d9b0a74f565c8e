#pragma once
// The kinds of hostile file a benchmark plants, by name and parameters:
//   inflate_bomb,FILE_SIZE[,ico]              e.g. inflate_bomb,2MB  inflate_bomb,9MB,ico
//   repeated_scan_jpeg,WIDTHxHEIGHT,FILE_SIZE e.g. repeated_scan_jpeg,4096x4096,165KB
//   wide_screen_gif[,WIDTHxHEIGHT]            the logical screen; 16384x2048 unless given
//   splt_chunks,COUNT,FILE_SIZE               e.g. splt_chunks,1000,129MB
//   exif_chunk,CHUNK_SIZE                     e.g. exif_chunk,120MB
//   deep_interlaced[,WIDTHxHEIGHT]            4096x4096 unless given
//   broken_deeper_icon_entry
//   empty_blocks,FILE_SIZE[,WIDTHxHEIGHT][,ico]  16x16 unless given; e.g. empty_blocks,9MB,600x580
//   shared_stream_ico,FILE_SIZE               e.g. shared_stream_ico,8MB
//   zero_length_chunks,TYPE,COUNT             TYPE sRGB, pHYs or tRNS; e.g. zero_length_chunks,sRGB,174000
//   zero_length_idats,COUNT[,WIDTHxHEIGHT]    1920x1080 unless given
//   one_byte_idats[,FILE_SIZE][,WIDTHxHEIGHT] 17MB and 1920x1080 unless given
//   deep_rgb_key[,WIDTHxHEIGHT]               243x30 unless given
//   bitmap_colour_claim
// A size is a number of bytes, or of KB, MB or GB: 1024, 1024² and 1024³ bytes, as the readers'
// bounds count them; a file is made as large as it can be within its size. See hostile_pngs.h,
// chunk_floods.h, shared_stream_icon.h, deep_rgb_key.h and other_pictures.h for what each holds.

#include <QString>

#include <functional>
#include <optional>

namespace bench {

struct PlantedKind {
    QString spec;   // as named
    // Writes one file of the kind at a path, replacing what is there; returns what the file
    // holds beyond its name's promise, e.g. "inflates into 2048 MB", or nothing. Throws when it
    // cannot be written.
    std::function<QString(const QString& path)> write;
};

// The kind `spec` names; nullopt for a name or parameters outside the list above.
std::optional<PlantedKind> parse_planted_kind(const QString& spec);

// The list above, a kind a line, for a message about a spec that does not parse.
QString planted_kinds_usage();

}  // namespace bench
