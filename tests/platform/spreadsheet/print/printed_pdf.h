#pragma once
// What arrived at the test PDF printers (tools/test_printers.sh), read with poppler-utils.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace printed_pdf {

// The folder the test printers write to: $TAVRIN_TEST_PDF_DIR, else the one the script sets up.
QString output_folder();

// A job title no other test uses, made of characters the PDF printer keeps in file names.
QString unique_job_title(const QString& prefix);

// The complete PDF file whose name holds the job title, once it has arrived; nullopt when none
// arrives within `seconds`.
std::optional<QString> wait_for_pdf(const QString& job_title, int seconds = 90);

struct Word {
    int page;          // 1-based
    QString text;
    QRectF box;        // points, from the page's top-left corner
};

int page_count(const QString& pdf);
QSizeF page_size(const QString& pdf);              // points, of the first page
QString text(const QString& pdf, int page = 0);    // 0: every page
std::vector<Word> words(const QString& pdf);
int embedded_font_count(const QString& pdf);
int image_count(const QString& pdf);
// The page drawn at `dpi` dots per inch (a null picture when it cannot be drawn).
QImage page_picture(const QString& pdf, int page, int dpi);

}  // namespace printed_pdf
