#include "printed_pdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>
#include <QXmlStreamReader>

namespace printed_pdf {

namespace {

struct Output {
    bool ok = false;
    QString text;
};

Output run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // However long a loaded machine takes: the test run's time limit catches a tool that hangs.
    if (!process.waitForFinished(-1)) return {};
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            QString::fromUtf8(process.readAllStandardOutput())};
}

QString info_field(const QString& pdf, const QString& field) {
    const Output info = run(QStringLiteral("/usr/bin/pdfinfo"), {pdf});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(info.text);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Lines of a poppler listing after its two heading lines.
int listed_rows(const QString& listing) {
    return std::max(0, static_cast<int>(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

}  // namespace

QString output_folder() {
    const QString folder = qEnvironmentVariable("TAVRIN_TEST_PDF_DIR");
    return folder.isEmpty() ? QStringLiteral("/var/spool/cups-pdf/tavrin-test") : folder;
}

QString unique_job_title(const QString& prefix) {
    return prefix + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128);
}

std::optional<QString> wait_for_pdf(const QString& job_title, int seconds) {
    QElapsedTimer waited;
    waited.start();
    const QDir folder(output_folder());
    while (waited.elapsed() < seconds * 1000LL) {
        for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (!name.contains(job_title)) continue;
            const QString path = folder.filePath(name);
            // The printer writes the file in steps; a whole PDF is one pdfinfo can read.
            if (run(QStringLiteral("/usr/bin/pdfinfo"), {path}).ok) return path;
        }
        QThread::msleep(200);
    }
    return std::nullopt;
}

int page_count(const QString& pdf) { return info_field(pdf, QStringLiteral("Pages")).toInt(); }

QSizeF page_size(const QString& pdf) {
    static const QRegularExpression size(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"));
    const auto match = size.match(info_field(pdf, QStringLiteral("Page size")));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

QString text(const QString& pdf, int page) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0) arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("/usr/bin/pdftotext"), arguments).text;
}

std::vector<Word> words(const QString& pdf) {
    QString listing = run(QStringLiteral("/usr/bin/pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).text;
    // Glyphs without a Unicode mapping come out as control characters, which XML does not allow.
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]"));
    listing.remove(control);
    QXmlStreamReader xml(listing);
    std::vector<Word> found;
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("page")) ++page;
        if (xml.name() != QLatin1String("word")) continue;
        const auto attributes = xml.attributes();
        const QPointF top_left(attributes.value(QLatin1String("xMin")).toDouble(),
                               attributes.value(QLatin1String("yMin")).toDouble());
        const QPointF bottom_right(attributes.value(QLatin1String("xMax")).toDouble(),
                                   attributes.value(QLatin1String("yMax")).toDouble());
        found.push_back({page, xml.readElementText(), QRectF(top_left, bottom_right)});
    }
    return found;
}

int embedded_font_count(const QString& pdf) {
    return listed_rows(run(QStringLiteral("/usr/bin/pdffonts"), {pdf}).text);
}

int image_count(const QString& pdf) {
    return listed_rows(run(QStringLiteral("/usr/bin/pdfimages"), {QStringLiteral("-list"), pdf}).text);
}

QImage page_picture(const QString& pdf, int page, int dpi) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    if (!run(QStringLiteral("/usr/bin/pdftoppm"),
             {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
              QStringLiteral("-l"), number, QStringLiteral("-singlefile"), pdf, stem})
             .ok)
        return {};
    return QImage(stem + QStringLiteral(".png"));
}

}  // namespace printed_pdf
