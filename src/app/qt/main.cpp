// Brennar: develops Lotto forecasts into systems of columns.
#include "Form1.h"
#include "platform/FontVb.h"
#include "workspace/qt/Finestre.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    // The program ends only through its exit, which asks to save first.
    app.setQuitOnLastWindowClosed(false);
    ImpostaCarattereProgramma();

    // Loading the main window runs the start-up: splash, workspace, archive.
    Form1 *form1 = Finestre::Prendi<Form1>();
    form1->show();
    const int esito = app.exec();
    Finestre::Scarica<Form1>();
    return esito;
}
