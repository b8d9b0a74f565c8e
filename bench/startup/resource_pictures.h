#pragma once
// The resources pane's pictures of a benchmark deployment: a heading and one distinct title
// picture per bundle, all of one size and depth, written row by row so that even 4096 × 4096
// pictures of 16 bits a channel cost the writing process a row of memory.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace bench {

struct ResourcePictures {
    QSize size{300, 40};    // the shipped title pictures' size
    int bits = 8;           // per channel: 8 or 16
    int bundles = 10;       // as many as the shipped deployment lists
    bool noise = true;      // random pixels, the costliest to decode; false: one flat colour
    int notes = 0;          // compressed text chunks a picture carries, each unpacking into 7.9 MB
};

// Reads "WIDTHxHEIGHT,BITS,BUNDLES[,flat][,notes=N]", e.g. "4096x4096,16,100" or
// "800x200,16,100,notes=200"; nullopt for any other text.
std::optional<ResourcePictures> parse_resource_pictures(const QString& text);

// Writes a PNG of the shape's size, depth, pixels and notes, row by row: noise is stored without
// deflate, for it is no smaller deflated and the benchmark's set-up stays quick.
void write_png(const QString& path, const ResourcePictures& pictures, unsigned seed);

// Writes a deployment.json into `data_folder` whose `bundles` resource bundles name title pictures
// of their own, and makes their folder; returns the paths of the title pictures, not yet written.
QStringList write_bundle_deployment(const QString& data_folder, int bundles);

// Writes 系统文件/resource_img.png and resource/title_<n>.png into `data_folder`, and a
// deployment.json whose bundles name the title pictures.
void write_resource_pictures(const QString& data_folder, const ResourcePictures& pictures);

}  // namespace bench
