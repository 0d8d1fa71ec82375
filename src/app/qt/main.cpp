// Brennar: develops Lotto forecasts into systems of columns.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Brennar"));
    QCoreApplication::setApplicationName(QStringLiteral("Brennar"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Italian standard buttons ("Sì", "No", "Annulla").
    QTranslator traduttore;
    if (traduttore.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduttore);
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("BRENNAR 2.0 - sistema non salvato"));
    finestra.show();
    return app.exec();
}
