// Entry of the worksheet generator.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel placeholder(QStringLiteral("Tavrin英语出题器: the main window is not built yet."));
    placeholder.setWindowTitle(QStringLiteral("Tavrin英语出题器"));
    placeholder.show();
    return application.exec();
}
