#include "xml_parts_of.h"

#include <QFile>

#include <zip.h>

#include <stdexcept>

namespace spreadsheet::bench {

std::vector<std::string> xml_parts_of(const QString& xlsx_file) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(xlsx_file).constData(), ZIP_RDONLY, &error);
    if (!archive) throw std::runtime_error("cannot open the saved workbook");
    std::vector<std::string> parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!file || zip_fread(file, bytes.data(), bytes.size()) != zip_int64_t(bytes.size()))
            throw std::runtime_error("cannot read a part of the saved workbook");
        zip_fclose(file);
        parts.push_back(std::move(bytes));
    }
    zip_close(archive);
    return parts;
}

}  // namespace spreadsheet::bench
