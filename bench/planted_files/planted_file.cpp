// Writes one hostile file of a kind of planted_kinds.h at a path, to look at by hand or to feed to
// a reader:
//   planted_file KIND[,PARAMS] PATH      e.g. planted_file inflate_bomb,2MB bomb.png
// Prints what the file holds beyond its name's promise, if anything.

#include "planted_kinds.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const std::optional<bench::PlantedKind> kind = arguments.size() == 3 ? bench::parse_planted_kind(arguments[1]) : std::nullopt;
    if (!kind) {
        std::fprintf(stderr, "usage: planted_file KIND[,PARAMS] PATH, a KIND one of\n%s\n",
                     bench::planted_kinds_usage().toUtf8().constData());
        return 2;
    }
    try {
        const QString note = kind->write(arguments[2]);
        if (!note.isEmpty()) std::printf("%s\n", note.toUtf8().constData());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "planted_file: %s\n", error.what());
        return 1;
    }
    return 0;
}
